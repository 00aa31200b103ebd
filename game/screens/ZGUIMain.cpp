/*
 * Starts the game, runs its main loop and takes everything down again. Start-up works out the
 * display's density and device class, creates the shared services, builds all screens hidden and
 * then shows either a promotion or the title screen. The screens live in globals owned here, and
 * one table of slots drives both adding them to the manager and deleting them in reverse. Shutdown
 * saves first, then removes the screens, then the services they rely on, with the manager as the
 * last of these.
 */
#include "ZGUIMain.h"

#include "ChangePlayerWindow.h"
#include "Cheats.h"
#include "CheatsWindow.h"
#include "ComicWindow.h"
#include "ConfirmExitWindow.h"
#include "CreditsWindow.h"
#include "DeletePlayerWindow.h"
#include "DisplayConfirmWindow.h"
#include "EnduranceMenu.h"
#include "EnterNameWindow.h"
#include "EntityGallery.h"
#include "FailureWindow.h"
#include "FrameLoop.h"
#include "GameCenterProfileMapper.h"
#include "GamePaused.h"
#include "GameSettings.h"
#include "GameWindow.h"
#include "IOSGameController.h"
#include "Input.h"
#include "KCore.h"
#include "KSysAndroid.h"
#include "LevelProgress.h"
#include "LevelSelect.h"
#include "MainMenu.h"
#include "Manager.h"
#include "MedalTimes.h"
#include "NagScreenGB2.h"
#include "NagScreenSlurpa.h"
#include "NagScreenWexlo.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "OptionsWindow.h"
#include "Profiles.h"
#include "ScreenKit.h"
#include "SoundEffectSystem.h"
#include "SplashAdWindow.h"
#include "SplashAds.h"
#include "TotalEntitiesEaten.h"
#include "Transition.h"
#include "UnitConverter.h"
#include "VictoryWindow.h"
#include "Viewport.h"
#include "ZGUIMath.h"
#include "ZGUIRandom.h"

#include <cmath>

// Null until buildScreens has run and again after ZGUIfinish, which deletes the screens.
MainMenu* mainMenu = nullptr;
GameWindow* gameWindow = nullptr;
LevelSelect* levelSelect = nullptr;
GamePaused* gamePaused = nullptr;
SplashAdWindow* splashAdWindow = nullptr;
ComicWindow* comicWindow = nullptr;
CreditsWindow* creditsWindow = nullptr;
VictoryWindow* victoryWindow = nullptr;
FailureWindow* failureWindow = nullptr;
EntityGallery* entityGallery = nullptr;
OptionsWindow* optionsWindow = nullptr;
CheatsWindow* cheatsWindow = nullptr;
NagScreenGB2* nagScreenGB2 = nullptr;
NagScreenSlurpa* nagScreenSlurpa = nullptr;
NagScreenWexlo* nagScreenWexlo = nullptr;
DisplayConfirmWindow* displayConfirmWindow = nullptr;
EnduranceMenu* enduranceMenu = nullptr;
EnterNameWindow* enterNameWindow = nullptr;
ChangePlayerWindow* changePlayerWindow = nullptr;
DeletePlayerWindow* deletePlayerWindow = nullptr;
ConfirmExitWindow* confirmExitWindow = nullptr;
// A second pointer to the Options instance, not an owner; shutdown clears it once the instance is
// deleted.
Options* g_options = nullptr;

namespace {

constexpr int kMenuSong = 3;
constexpr double kRandomPromotionChance = 0.33;
constexpr double kSequelShare = 0.5;

// The engine's view size in pixels; a tall phone's when there is no view.
void viewSize(int& width, int& height) {
    eng::FrameLoop* loop = eng::FrameLoop::instance();
    eng::Viewport* view = loop ? loop->viewport() : nullptr;
    width = view ? int(view->frameWidth()) : 1080;
    height = view ? int(view->frameHeight()) : 1920;
}

// The physical dimensions and the device class of the window manager.
void setUpDeviceClass() {
    const int dpi = estimateDisplayDpi(KSysAndroid::getZorvikPPI(), KSysAndroid::getDeviceDpi());
    int width = 0, height = 0;
    viewSize(width, height);
    ZGUI::Manager::setPhysicalDimensions(width, height, dpi);

    // The dpi is at least 120 here, so the divisions are sound. A 1080 by 1920 view at 400 dpi
    // measures 2.7 by 4.8 inches, about 12.96 square inches.
    const float squareInches = (float(width) / float(dpi)) * (float(height) / float(dpi));
    KCore::logMessage("estimate display square inches: %.2f", double(squareInches));
    // This flag is never set here; exactly one of the other two is true afterwards.
    ZGUI::Manager::isIPodIPhone35 = false;
    ZGUI::Manager::isIPad = squareInches > kTabletSquareInches;
    ZGUI::Manager::isIPodIPhone40orAbove = !ZGUI::Manager::isIPad;
}

// Every screen's global, in the order of building.
template <class Screen> ZGUI::Window* build(Screen*& global, Screen* screen) {
    // The screen is already constructed when the global is set, so its constructor cannot find
    // itself through that global.
    global = screen;
    screen->setVisible(false);
    return screen;
}

// The globals have different pointer types, so no single pointer type could address them all. Each
// slot wraps one in two functions instead: get converts it to the common base, clear resets it.
struct ScreenSlot {
    ZGUI::Window* (*get)();
    void (*clear)();
};
#define SCREEN_SLOT(global)                                                                                  \
    {                                                                                                        \
        []() -> ZGUI::Window* { return global; }, []() { global = nullptr; }                                 \
    }
// Holds the screens in the order of buildScreens. A new screen has to be entered in both places at
// the same position, because shutdown walks this table backwards to delete users before what they
// use.
const ScreenSlot kScreens[] = {
    SCREEN_SLOT(mainMenu),           SCREEN_SLOT(gameWindow),
    SCREEN_SLOT(levelSelect),        SCREEN_SLOT(gamePaused),
    SCREEN_SLOT(splashAdWindow),     SCREEN_SLOT(comicWindow),
    SCREEN_SLOT(creditsWindow),      SCREEN_SLOT(victoryWindow),
    SCREEN_SLOT(failureWindow),      SCREEN_SLOT(entityGallery),
    SCREEN_SLOT(optionsWindow),      SCREEN_SLOT(cheatsWindow),
    SCREEN_SLOT(nagScreenGB2),       SCREEN_SLOT(nagScreenSlurpa),
    SCREEN_SLOT(nagScreenWexlo),     SCREEN_SLOT(displayConfirmWindow),
    SCREEN_SLOT(enduranceMenu),      SCREEN_SLOT(enterNameWindow),
    SCREEN_SLOT(changePlayerWindow), SCREEN_SLOT(deletePlayerWindow),
    SCREEN_SLOT(confirmExitWindow),
};
#undef SCREEN_SLOT

void buildScreens() {
    build(mainMenu, new MainMenu());
    build(gameWindow, new GameWindow());
    build(levelSelect, new LevelSelect());
    build(gamePaused, new GamePaused());
    build(splashAdWindow, new SplashAdWindow());
    build(comicWindow, new ComicWindow());
    build(creditsWindow, new CreditsWindow());
    build(victoryWindow, new VictoryWindow());
    build(failureWindow, new FailureWindow());
    // Takes the play screen's totals, so gameWindow has to be built before it.
    build(entityGallery, new EntityGallery(gameWindow->getTotalEntitiesEaten()));
    build(optionsWindow, new OptionsWindow());
    build(cheatsWindow, new CheatsWindow());
    build(nagScreenGB2, new NagScreenGB2());
    build(nagScreenSlurpa, new NagScreenSlurpa());
    build(nagScreenWexlo, new NagScreenWexlo());
    build(displayConfirmWindow, new DisplayConfirmWindow());
    build(enduranceMenu, new EnduranceMenu());
    build(enterNameWindow, new EnterNameWindow());
    build(changePlayerWindow, new ChangePlayerWindow());
    build(deletePlayerWindow, new DeletePlayerWindow());
    build(confirmExitWindow, new ConfirmExitWindow());
}

// The promotion fades in from the background colour; the title screen waits behind it.
void showStartUpPromotion(NagScreen* screen) {
    screen->setNagScreenType(0);
    screen->setMaybeLaterWindow(mainMenu);
    startTransition(screen, 6, 0.5);
    // Comes after the type and the follow-up window are set, so the update sees both.
    screen->update();
}

} // namespace

// Combines two density readings that may disagree. Within 12 % the platform's value is taken: 400
// and 420 give 400. Beyond that the mean is used: 400 and 480 differ by 20 % and give 440.
int estimateDisplayDpi(int platformPpi, double engineDpi) {
    // Readings of 10 or less, zero and negative ones included, become 10, which also keeps the
    // division below defined.
    const float ppi = platformPpi <= 10 ? 10.0f : float(platformPpi);
    const float engine = engineDpi <= 10 ? 10.0f : float(engineDpi);
    int dpi = ZGUI::roundToIntF(ppi);
    if (std::fabs(1.0f - engine / ppi) > 0.12f) {
        dpi = ZGUI::roundToIntF((engine + ppi) * 0.5f);
    }
    // Limits dpi in place. Two missing readings come out as 10 and are raised to 120 here.
    ZGUI::boundInt(dpi, 120, 700);
    return dpi;
}

// Decides from the given state and the draw function alone, so the same inputs give the same
// answer. It changes no flags; recording that a promotion was shown is left to the caller.
StartUpPromotion chooseStartUpPromotion(const PromotionState& state, const std::function<double()>& draw) {
    if (state.runNumber < 2) {
        return PROMOTION_NONE;
    }
    // Each promotion gets one certain showing, the sequel's first, as long as that game is not
    // installed. No random number is drawn up to this point.
    if (!state.sequelInstalled && !state.sequelShown) {
        return PROMOTION_SEQUEL;
    }
    if (!state.slurpaInstalled && !state.slurpaShown) {
        return PROMOTION_SLURPA;
    }
    // From here it is chance: a first draw below 0.33 is needed, and a second splits the cases
    // evenly, which leaves each game about 16.5 %.
    if (draw() >= kRandomPromotionChance) {
        return PROMOTION_NONE;
    }
    if (draw() < kSequelShare) {
        // If the game drawn is already installed nothing is shown; the other one does not take its
        // place.
        return state.sequelInstalled ? PROMOTION_NONE : PROMOTION_SEQUEL;
    }
    return state.slurpaInstalled ? PROMOTION_NONE : PROMOTION_SLURPA;
}

void ZGUIinit() {
    setUpDeviceClass();

    // The options' defaults read the platform window's size, so it comes first.
    ZGUI::Manager::createKWindow();
    g_options = Options::instance();
    // Without a frame loop there is no HTTP object to configure, and start-up goes on without it.
    if (eng::FrameLoop* loop = eng::FrameLoop::instance()) {
        GameSettings::instance()->applyHttpSettings(loop->http());
    }
    ZGUI::SplashAds::instance();
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    LevelProgress::instance();
    NewMusicSystem::instance()->playSong(kMenuSong);
    if (g_options->isJoystickOn()) {
        ZGUI::Input::instance()->enableJoystick(0);
    }

    // All screens exist before the first is handed to the manager, so the loop below finds no
    // empty slot.
    buildScreens();
    for (const ScreenSlot& slot : kScreens) {
        manager->addWindow(slot.get());
    }
    manager->setGameWindow(gameWindow);
    manager->setOptionsWindow(optionsWindow);

    // A snapshot taken before the shown flags change below.
    const PromotionState state{g_options->getRunNumber(), ZGUI::Manager::gb2fullInstalled(),
                               g_options->gb2StartUpNagScreenShown(), ZGUI::Manager::slurpaInstalled(),
                               g_options->slurpaStartUpNagScreenShown()};
    const StartUpPromotion promotion = chooseStartUpPromotion(state, ZGUI::randomDouble0to1);
    if (promotion == PROMOTION_SEQUEL) {
        showStartUpPromotion(nagScreenGB2);
        // Written to disk at once, so the certain showing is not repeated even if the program ends
        // without reaching ZGUIfinish.
        g_options->setGb2StartUpNagScreenShown();
        g_options->writeXML();
    } else if (promotion == PROMOTION_SLURPA) {
        showStartUpPromotion(nagScreenSlurpa);
        g_options->setSlurpaStartUpNagScreenShown();
        g_options->writeXML();
    } else {
        // The title screen was built hidden like the others, so without a promotion it has to be
        // shown here.
        mainMenu->setVisible(true);
    }
    manager->setupGameCenter();
}

void ZGUIfinish() {
    // Every save comes before anything is deleted, each file once.
    if (g_options) {
        g_options->writeXML();
    }
    // The totals are reached through the play screen, which is deleted further down, so this
    // cannot move below the loop.
    if (gameWindow && gameWindow->getTotalEntitiesEaten()) {
        gameWindow->getTotalEntitiesEaten()->writeXML();
    }
    LevelProgress::instance()->writeXML();
    Profiles::instance()->writeXML();

    // The screens leave the root before they go, and the later ones first: they hold on to the
    // earlier ones (the gallery to the play screen's totals, a promotion to the title screen).
    ZGUI::Manager* manager = ZGUI::Manager::instanceExists() ? ZGUI::Manager::instance() : nullptr;
    if (manager) {
        // The manager drops its direct pointers first, so it does not keep them to screens that
        // are about to be deleted.
        manager->setGameWindow(nullptr);
        manager->setOptionsWindow(nullptr);
    }
    for (auto slot = std::rbegin(kScreens); slot != std::rend(kScreens); ++slot) {
        ZGUI::Window* screen = slot->get();
        // A slot is empty if its screen was never built or has already been taken down.
        if (!screen) {
            continue;
        }
        if (manager) {
            manager->removeWindow(screen);
        }
        delete screen;
        // Cleared right after the delete, so the global does not point to a destroyed screen while
        // the remaining ones go.
        slot->clear();
    }

    // The services go only now, because the destructors of the screens above may still use them.
    GameCenterProfileMapper::deleteInstance();
    Profiles::deleteInstance();
    IOSGameController::deleteInstance();
    Options::deleteInstance();
    g_options = nullptr;
    Cheats::deleteInstance();
    MedalTimes::deleteInstance();
    LevelProgress::deleteInstance();
    UnitConverter::deleteInstance();
    NewMusicSystem::deleteInstance();
    SoundEffectSystem::deleteInstance();
    ZGUI::SplashAds::deleteInstance();
    GameSettings::deleteInstance();
    ZGUI::Manager::deleteInstance();
    // Works without any window or manager, since the link is kept in static members of the class.
    SplashAdWindow::launchURLIfNeeded();
}

void ZGUICallback(ZGUI::DEvent& event) {
    Cheats::instance()->messageCallback(event);
}

// The run call holds control until the main loop ends; only then does the shutdown begin.
void ZGUImain() {
    ZGUIinit();
    ZGUI::Manager::instance()->run();
    ZGUIfinish();
}
