/*
 * Runs the whole game inside a test, one frame at a time. The constructor gives a headless frame
 * loop its content, screen size, density and a fixed time of day; save files go in next, then
 * start() launches the application. press() and screenshot() draw frames themselves, while type()
 * leaves that to the caller. After finish() the loop is gone and no frame may be drawn.
 */
#include "GameStart.h"

#include "Backend.h"
#include "DEvent.h"
#include "Device.h"
#include "FileSystem.h"
#include "GameApplication.h"
#include "GameFolders.h"
#include "HeadlessBackend.h"
#include "KMiscTools.h"
#include "Manager.h"
#include "SoftwareRasteriser.h"
#include "TestPaths.h"
#include "Transition.h"
#include "Window.h"
#include "ZGUIMain.h"

namespace goo_test {

GameStart::GameStart(int width, int height, double ppi) : frameLoop(width, height) {
    frameLoop->files().setContentPath(testDataDir() + "/../content/");
    frameLoop->device().setScreenSize(width, height);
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
    application.launched();
    started = true;
}

void GameStart::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frameLoop.frame();
    }
}

bool GameStart::screenshot(const std::string& path) {
    // Capturing is on for this one frame, and goes off again even when the save fails.
    frameLoop.rasteriser().setCapturing(true);
    frameLoop.frame();
    const bool saved = frameLoop->backend().saveScreenshot(path);
    frameLoop.rasteriser().setCapturing(false);
    return saved;
}

void GameStart::popUp(ZGUI::Window* dialog, double seconds) {
    auto* in = new ZGUI::Transition();
    in->setType(9);
    in->setType2(8);
    in->setAngle(90);
    in->setTotalTime(seconds);
    dialog->setTransition(in);
    dialog->setAlwaysActive(true);
    ZGUI::Manager::instance()->moveChildToTopMes(dialog);
}

void GameStart::press(eng::KeyCode key) {
    frameLoop->input().keyPressed(key);
    frameLoop.frame();
    frameLoop->input().keyReleased(key);
    frameLoop.frame();
}

void GameStart::type(const std::string& text) {
    // Works byte by byte: a letter of several UTF-8 bytes would become several events.
    for (char c : text) {
        ZGUI::DEvent event;
        event.type = ZGUI::EVENT_CHARACTER;
        event.character = c;
        ZGUICallback(event);
    }
}

void GameStart::finish() {
    if (started) {
        // Cleared first, so the destructor's call after an explicit finish() does nothing. The
        // loop is deleted while application still exists; plain member destruction would take
        // application first.
        started = false;
        frameLoop.reset();
    }
}

} // namespace goo_test
