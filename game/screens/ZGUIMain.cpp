#include "ZGUIMain.h"

#include "Cheats.h"
#include "FrameLoop.h"
#include "GameCenterProfileMapper.h"
#include "GameSettings.h"
#include "GameWindow.h"
#include "IOSGameController.h"
#include "Input.h"
#include "KCore.h"
#include "KSysAndroid.h"
#include "LevelProgress.h"
#include "Manager.h"
#include "MedalTimes.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "Profiles.h"
#include "SoundEffectSystem.h"
#include "SplashAds.h"
#include "UnitConverter.h"
#include "Viewport.h"
#include "ZGUIMath.h"

#include <cmath>

namespace {

constexpr int kMenuSong = 3;
// A tablet has a screen of more than this many square inches.
constexpr float kTabletSquareInches = 16.0f;

// The screens, each built once at start-up and deleted at shutdown.
GameWindow* gameWindow = nullptr;

// The engine's viewport size in pixels; a tall phone's when there is no viewport.
void viewSize(int& width, int& height) {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    eng::Viewport* viewport = frameLoop ? frameLoop->viewport() : nullptr;
    width = viewport ? int(viewport->frameWidth()) : 1080;
    height = viewport ? int(viewport->frameHeight()) : 1920;
}

// The physical dimensions and the device class of the window manager.
void setUpDeviceClass() {
    const int dpi = estimateDisplayDpi(KSysAndroid::getZorvikPPI(), KSysAndroid::getDeviceDpi());
    int width = 0, height = 0;
    viewSize(width, height);
    ZGUI::Manager::setPhysicalDimensions(width, height, dpi);

    const float squareInches = (float(width) / float(dpi)) * (float(height) / float(dpi));
    KCore::logMessage("estimate display square inches: %.2f", double(squareInches));
    ZGUI::Manager::isIPodIPhone35 = false;
    ZGUI::Manager::isIPad = squareInches > kTabletSquareInches;
    ZGUI::Manager::isIPodIPhone40orAbove = !ZGUI::Manager::isIPad;
}

template <class Screen> void deleteScreen(Screen*& screen) {
    delete screen;
    screen = nullptr;
}

} // namespace

int estimateDisplayDpi(int platformPpi, double engineDpi) {
    const float ppi = platformPpi <= 10 ? 10.0f : float(platformPpi);
    const float engine = engineDpi <= 10 ? 10.0f : float(engineDpi);
    int dpi = ZGUI::roundToIntF(ppi);
    if (std::fabs(1.0f - engine / ppi) > 0.12f) {
        dpi = ZGUI::roundToIntF((engine + ppi) * 0.5f);
    }
    ZGUI::boundInt(dpi, 120, 700);
    return dpi;
}

void ZGUIinit() {
    setUpDeviceClass();

    // The options' defaults read the platform window's size, so it comes first.
    ZGUI::Manager::createKWindow();
    Options* options = Options::instance();
    if (eng::FrameLoop* frameLoop = eng::FrameLoop::instance()) {
        GameSettings::instance()->applyHttpSettings(frameLoop->http());
    }
    ZGUI::SplashAds::instance();
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    LevelProgress::instance();
    NewMusicSystem::instance()->playSong(kMenuSong);
    if (options->isJoystickOn()) {
        ZGUI::Input::instance()->enableJoystick(0);
    }

    gameWindow = new GameWindow();
    gameWindow->setVisible(false);

    manager->addWindow(gameWindow);
    manager->setGameWindow(gameWindow);
}

void ZGUIfinish() {
    // Every save comes before anything is deleted.
    Options::instance()->writeXML();
    LevelProgress::instance()->writeXML();
    Profiles::instance()->writeXML();

    // The screens go first: what they hold still refers to the singletons.
    deleteScreen(gameWindow);

    UnitConverter::deleteInstance();
    GameCenterProfileMapper::deleteInstance();
    Profiles::deleteInstance();
    IOSGameController::deleteInstance();
    Options::deleteInstance();
    Cheats::deleteInstance();
    MedalTimes::deleteInstance();
    LevelProgress::deleteInstance();
    NewMusicSystem::deleteInstance();
    SoundEffectSystem::deleteInstance();
    ZGUI::SplashAds::deleteInstance();
    GameSettings::deleteInstance();
    ZGUI::Manager::deleteInstance();
}

void ZGUICallback(ZGUI::DEvent& event) {
    Cheats::instance()->messageCallback(event);
}
