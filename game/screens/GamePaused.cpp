/*
 * Covers a paused game and sends the player back into it, to the options or to a level menu.
 * Resume and restart share dismiss, which takes the overlay away and wakes the play screen;
 * leaveTo instead puts the play screen to rest and brings in another screen. The button, the keys
 * and the controller all resume through resumeGame.
 */
#include "GamePaused.h"

#include "DEvent.h"
#include "FancyWindow.h"
#include "GameWindow.h"
#include "IOSGameController.h"
#include "Manager.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "OptionsWindow.h"
#include "ScreenKit.h"
#include "Shapes.h"
#include "StringTable.h"
#include "TextButton.h"

namespace {

using ZGUI::Window;
constexpr int kMenuSong = 3;

} // namespace

GamePaused::GamePaused() {
    const Options* options = Options::instance();
    const int height = options->getHeight();
    // Top of the centred panel, which is 470 high. The buttons are children of this screen, not of
    // the panel, so their offsets start from here: at height 768 it is 149, putting Resume at 209
    // and Level select at 509.
    const int e = (height - 470) / 2;
    setName("gamepaused");
    setAlwaysActive(false);
    setMouseMoveToTop(false);
    placeSized(this, 0, 0, options->getWidth(), height, Window::ALIGN_LEFT, Window::ALIGN_TOP);

    panel = std::make_unique<ZGUI::FancyWindow>(false, "");
    panel->setTitle("Paused");
    placeSized(panel.get(), 0, 0, 300, 470, Window::ALIGN_CENTER, Window::ALIGN_CENTER);
    addWindow(panel.get());

    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    auto button = [this](const std::string& label, const std::string& tip, int top, int width) {
        return std::unique_ptr<ZGUI::TextButton>(
            makeTextButton(this, this, label, tip, width, 0, top, Window::ALIGN_CENTER, Window::ALIGN_TOP));
    };
    resumeButton = button(strings->getString("resume"), strings->getString("resumetip"), e + 60, 250);
    restartButton = button(strings->getString("restart"), strings->getString("restarttip"), e + 160, 250);
    optionsButton = button(strings->getString("options"), "", e + 260, 250);
    levelSelectButton = button(strings->getString("pauselevelselect"),
                               strings->getString("pauselevelselecttip"), e + 360, 250);
    mainMenuButton.reset(new ZGUI::TextButton());
    mainMenuButton->setText(strings->getString("mainmenu"));
    mainMenuButton->setTooltip(true, strings->getString("mainmenutip"));
    placeSized(mainMenuButton.get(), 0, e + 460, 150, 96, Window::ALIGN_CENTER, Window::ALIGN_TOP);
    mainMenuButton->setListener(this);
    mainMenuButton->setVisible(false);
    addWindow(mainMenuButton.get());
}

GamePaused::~GamePaused() = default;

// Leaves the pause flag alone, so each caller clears it at the right moment. Returns null when
// there is no play screen; the overlay leaves all the same.
GameWindow* GamePaused::dismiss() {
    startTransition(this, 10, 0.3, 7, 90);
    setAlwaysActive(false);
    GameWindow* game = ZGUI::Manager::instance()->getGameWindow();
    if (game) {
        game->setAlwaysActive(true);
    }
    return game;
}

void GamePaused::resumeGame() {
    if (GameWindow* game = dismiss()) {
        game->setPaused(false);
        game->notifyComingFromPauseWindow();
    }
}

void GamePaused::retryGame() {
    if (GameWindow* game = dismiss()) {
        // Loaded before the pause is lifted, so play starts on the fresh level. The mode comes
        // from the play screen, not from levelMode, which only steers the Level select button.
        game->loadLevel(game->getLevelFilename(), game->getLevelMode());
        game->setPaused(false);
    }
}

// Unlike dismiss, this turns the play screen's always-active state off and does not unpause it. A
// null target is accepted: the overlay and the game still leave and the menu song still starts.
void GamePaused::leaveTo(ZGUI::Window* target) {
    startTransition(this, 7, 0.3, 10, 90);
    setAlwaysActive(false);
    if (GameWindow* game = ZGUI::Manager::instance()->getGameWindow()) {
        startTransition(game, 5, 0.5);
        game->setAlwaysActive(false);
    }
    if (target) {
        queueToTop(target);
        startTransition(target, 9, 0.5);
        target->setAlwaysActive(true);
    }
    NewMusicSystem::instance()->playSong(kMenuSong);
}

void GamePaused::buttonReleased(ZGUI::Button* button) {
    if (button == resumeButton.get()) {
        resumeGame();
    } else if (button == restartButton.get()) {
        retryGame();
    } else if (button == levelSelectButton.get()) {
        leaveTo(findScreen(levelMode == GameWindow::kEndurance ? "endurancemenu" : "levelselect"));
    } else if (button == optionsButton.get()) {
        // Only the always-active state is given up: this screen starts no transition and the game
        // stays paused while the options come in on top.
        setAlwaysActive(false);
        if (auto* options = findScreenAs<OptionsWindow>("optionswindow")) {
            queueToTop(options);
            options->setFromWindow(0);
            startTransition(options, 9, 0.5);
            options->setAlwaysActive(true);
        }
    } else if (button == mainMenuButton.get()) {
        leaveTo(findScreen("mainmenu"));
    }
}

// The event goes on to the base class even when it has resumed the game.
void GamePaused::messageCallback(ZGUI::DEvent& event) {
    if (event.type == ZGUI::EVENT_KEY_DOWN &&
        (event.key == kKeySpace || event.key == kKeyEscape || event.key == kKeyP)) {
        resumeGame();
    }
    Window::messageCallback(event);
}

void GamePaused::updateSelf() {
    Window::updateSelf();
    // A push during the slide in or out is ignored; without the transition test it would start the
    // dismissal over again.
    if (IOSGameController::instance()->getPauseButtonPushed() && isVisible() && !transition) {
        resumeGame();
    }
}

// The position is ignored, and both overloads answer alike, so neither coordinate type slips
// through to the inherited test.
bool GamePaused::contains(int, int) {
    return modalContains(this);
}

bool GamePaused::contains(double, double) {
    return modalContains(this);
}

void GamePaused::draw() {
    if (!isVisible()) {
        return;
    }
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    // Sized by the manager rather than this window, to dim the whole display. The strength follows
    // the screen's opacity, so it fades with the transition: opacity 0.4 gives 0.2.
    ZGUI::Shapes::instance()->drawFillRect(0, 0, manager->getWidth(), manager->getHeight(),
                                           ZGUI::Manager::defaultOverlayR, ZGUI::Manager::defaultOverlayG,
                                           ZGUI::Manager::defaultOverlayB, 0.5 * getOpacity());
    Window::draw();
}
