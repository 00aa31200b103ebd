/*
 * Connects the engine's application callbacks to the game. libraryEntry installs the application
 * object, launched sets up the toolkit and hands the loop its frame callback, and the background
 * callbacks pause and resume that same loop.
 */
#include "GameApplication.h"

#include "FrameDriver.h"
#include "FrameLoop.h"
#include "KCore.h"
#include "Log.h"
#include "ZGUIHooks.h"

void GameApplication::configureGraphics(eng::GraphicsAttributes& attributes) {
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.multisamples = 0;
}

bool GameApplication::launched() {
    // Runs before the driver exists, so no frame can reach kUpdate or kDraw ahead of the setup.
    kInit("");
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    frameLoop->run(std::make_unique<FrameDriver>());
    frameLoop->setShowFrameStats(false);
    return true;
}

void GameApplication::enteredBackground() {
    eng::FrameLoop::instance()->pauseFrames();
    KCore::logMessage("GameApplication::enteredBackground");
}

void GameApplication::willEnterForeground() {
    eng::FrameLoop::instance()->resumeFrames();
    KCore::logMessage("GameApplication::willEnterForeground");
}

// Called once by the runner when the library is loaded.
namespace eng {

void libraryEntry() {
    logLine(LogPriority::Debug, "main", "libraryEntry");
    Application::setCurrent(std::make_unique<GameApplication>());
}

} // namespace eng
