#include "GameStart.h"

#include "Backend.h"
#include "Device.h"
#include "Events.h"
#include "FileSystem.h"
#include "GameApplication.h"
#include "GameFolders.h"
#include "HeadlessBackend.h"
#include "KMiscTools.h"
#include "SoftwareRasteriser.h"
#include "TestPaths.h"

namespace goo_test {

GameStart::GameStart(int width, int frameHeight, double ppi)
    : frameLoop(width, frameHeight), height(frameHeight) {
    frameLoop->files().setContentPath(testDataDir() + "/../content/");
    frameLoop->device().setScreenSize(width, frameHeight);
    frameLoop->device().setPixelsPerInch(ppi);
    frameLoop->setFixedTimeOfDay(12345);
    preferencesFolder = frameLoop->files().writablePath() + "gobblon/";
}

GameStart::~GameStart() {
    finish();
}

void GameStart::writeSave(const std::string& name, const std::string& bytes) const {
    writeFile(preferences() + name, bytes);
}

void GameStart::start() {
    KMiscTools::cleanup(); // the clock starts afresh with this game
    GameApplication application;
    application.launched();
    started = true;
}

void GameStart::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frameLoop.frame();
    }
}

bool GameStart::screenshot(const std::string& path) {
    frameLoop.rasteriser().setCapturing(true);
    frameLoop.frame();
    const bool saved = frameLoop->backend().saveScreenshot(path);
    frameLoop.rasteriser().setCapturing(false);
    return saved;
}

void GameStart::tap(int x, int y) {
    eng::Touch touch;
    touch.x = float(x);
    touch.y = float(height - y);
    frameLoop->input().touchBegan(touch);
    frameLoop.frame();
    frameLoop->input().touchEnded(touch);
    frameLoop.frame();
}

void GameStart::finish() {
    if (started) {
        started = false;
        frameLoop.reset();
    }
}

} // namespace goo_test
