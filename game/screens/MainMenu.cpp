/*
 * Builds the title screen and routes its buttons to the other screens. Buttons that need a player
 * open the name dialog first when no profile is active, passing a number that tells which button
 * was pressed; otherwise they prepare the target screen and swap to it. Each frame also updates
 * the platform player buttons and checks whether a splash ad may start. Showing and hiding goes
 * through transitions, and the same getTransition checks keep a running one from being started
 * again.
 */
#include "MainMenu.h"

#include "ChangePlayerWindow.h"
#include "Cheats.h"
#include "ChunkedImage.h"
#include "EnduranceMenu.h"
#include "EnterNameWindow.h"
#include "FancyWindow.h"
#include "GameWindow.h"
#include "GraphicButton.h"
#include "ImageMaps.h"
#include "Input.h"
#include "Label.h"
#include "LevelSelect.h"
#include "Manager.h"
#include "Options.h"
#include "OptionsWindow.h"
#include "Pathnames.h"
#include "Profiles.h"
#include "ScreenKit.h"
#include "SplashAdWindow.h"
#include "SplashAds.h"
#include "StringTable.h"
#include "TextButton.h"
#include "TotalEntitiesEaten.h"
#include "Transition.h"

const char* const MainMenu::kVersionText = "Version: 1, 8, 7, 0 ";

namespace {

using ZGUI::Window;
constexpr int L = Window::ALIGN_LEFT, R = Window::ALIGN_RIGHT, T = Window::ALIGN_TOP,
              B = Window::ALIGN_BOTTOM, C = Window::ALIGN_CENTER;

std::string text(const std::string& key) {
    return ZGUI::StringTable::instance()->getString(key);
}

// A button from one registered cell for all four states, with its natural size.
std::unique_ptr<ZGUI::GraphicButton> cellButton(const std::string& cell, bool downTint) {
    // One cell serves all states, so without the tint a pressed button looks the same as a resting
    // one.
    auto button = std::make_unique<ZGUI::GraphicButton>();
    button->setGraphic(cell, cell, cell, cell);
    if (downTint) {
        button->setDownColor(0.8, 0.8, 0.8, 1);
    }
    return button;
}

// The title picture of the device class.
std::string backgroundName() {
    // The checks run from the most specific case down: tablet first, then the half-size window,
    // and only then the choice between the two full-size phone pictures.
    if (Options::isIPad()) {
        return "gbmainipad";
    }
    if (ZGUI::Manager::is0_5DeviceByWindowSize) {
        return "gbmainiphone_480";
    }
    return Options::isIPodIPhone40orAbove() ? "gbmainiphoneiphone5" : "gbmainiphone";
}

} // namespace

// Creates every widget up front, including those that start hidden, so the other methods can use
// the button pointers without null checks.
MainMenu::MainMenu() {
    const bool tablet = Options::isIPad();
    setName("mainmenu");
    setAlwaysActive(false);
    setMouseMoveToTop(false);
    // The window size follows the device class: 1024 by 768 on a tablet, and 1136 or 960 by 640
    // otherwise.
    const int width = tablet ? 1024 : Options::isIPodIPhone40orAbove() ? 1136 : 960;
    const int height = tablet ? 768 : 640;
    placeSized(this, 0, 0, width, height, C, C);
    setFillOutside(true);
    setSpriteLeft(-400);
    setSpriteRight(400);
    setSpriteTop(-300);
    setSpriteBottom(300);

    // The group is nested: the label sits in welcomePanel, which sits in changePlayerBar together
    // with the button. Each part is hidden on its own, so showing the group means making each of
    // them visible.
    changePlayerBar = std::make_unique<Window>();
    placeSized(changePlayerBar.get(), 10, 10, 360, 55, R, B);
    changePlayerBar->setAlwaysOnTop(true);
    changePlayerBar->setVisible(false);
    addWindow(changePlayerBar.get());
    changePlayerPanel = std::make_unique<ZGUI::FancyWindow>(false);
    changePlayerPanel->setOpacitySelf(0.85);
    placeSized(changePlayerPanel.get(), 10, 10, 360, 55, R, B);
    changePlayerPanel->setVisible(false);
    addWindow(changePlayerPanel.get());
    welcomePanel = std::make_unique<Window>();
    placeSized(welcomePanel.get(), 10, 10, 205, 40, L, C);
    welcomePanel->setAlwaysOnTop(true);
    welcomePanel->setVisible(false);
    changePlayerBar->addWindow(welcomePanel.get());
    changePlayerButton.reset(
        makeTextButton(changePlayerBar.get(), this, text("changeplayer"), "", 125, 10, 30, R, C));
    changePlayerButton->setVisible(false);
    welcomeLabel = std::make_unique<ZGUI::Label>();
    welcomeLabel->setText(ZGUI::StringTable::instance()->getString("profilewelcome", "Pemry"));
    placeAt(welcomeLabel.get(), 10, 30, C, C);
    welcomeLabel->setVisible(false);
    welcomePanel->addWindow(welcomeLabel.get());

    playButton = cellButton("gbmainbuttonplay", true);
    placeAt(playButton.get(), 0, tablet ? 460 : 360, C, T);
    playButton->setListener(this);
    addWindow(playButton.get());
    moreGamesButton = cellButton("gbmainbuttonmore", false);
    placeAt(moreGamesButton.get(), 0, 0, L, B);
    moreGamesButton->setListener(this);
    addWindow(moreGamesButton.get());
    optionsButton.reset(
        makeTextButton(this, this, text("options"), text("optionstip"), 300, 0, tablet ? 620 : 520, C, T));

    // Makes a hidden text button placed by fractions of the window. The zero size and offsets
    // given to makeTextButton are replaced by placeFraction, and the returned pointer owns the
    // button.
    auto hiddenButton = [this](const std::string& label, const std::string& tip, double x, double y, double w,
                               int halign, int valign) {
        auto* button = makeTextButton(this, this, label, tip, 0, 0, 0, halign, valign);
        placeFraction(button, x, y, w, 0.12, halign, valign);
        button->setVisible(false);
        return std::unique_ptr<ZGUI::TextButton>(button);
    };
    casualModeButton = hiddenButton(text("casualmode"), text("casualmodetip"), 0.1, 0.35, 0.8, C, T);
    enduranceButton = hiddenButton(text("endurance"), "", 0.1, 0.48, 0.8, C, T);
    enduranceButton->setIconImageMapCell(0);
    galleryButton = hiddenButton(text("gallery"), "", 0.1, 0.23, 0.395, L, B);
    exitButton = hiddenButton(text("exit"), text("exittip"), 0.1, 0.1, 0.8, R, B);

    // Shared anchor for the platform player button and its two companions, which sit 240 closer to
    // the right edge and 46 above and below it. On a tablet that gives 10, 230 and 10, 138.
    const int anchorX = tablet ? 250 : Options::isIPodIPhone40orAbove() ? 300 : 220;
    const int anchorY = tablet ? 184 : 156;
    gameCenterButton = cellButton("gamecenterbutton", true);
    placeAt(gameCenterButton.get(), anchorX, anchorY, R, B);
    gameCenterButton->setListener(this);
    gameCenterButton->setVisible(false);
    addWindow(gameCenterButton.get());
    leaderboardsButton.reset(
        makeTextButton(this, this, "Leaderboards", "", 260, anchorX - 240, anchorY + 46, R, B));
    leaderboardsButton->setVisible(false);
    achievementsButton.reset(
        makeTextButton(this, this, "Achievements", "", 260, anchorX - 240, anchorY - 46, R, B));
    achievementsButton->setVisible(false);

    levelEditorButton = hiddenButton("Level Editor", "", 0.2, 0.02, 0.15, R, T);
    // Overrides the 0.12 height that hiddenButton gives, making both editor buttons flatter.
    levelEditorButton->setVirtSize(0.15, 0.05);
    entityEditorButton = hiddenButton("Entity Def Editor", "", 0.01, 0.02, 0.15, R, T);
    entityEditorButton->setVirtSize(0.15, 0.05);

    versionLabel = std::make_unique<ZGUI::Label>();
    versionLabel->setText(kVersionText);
    placeAt(versionLabel.get(), 70, 300, L, T);
    versionLabel->setAlwaysOnTop(true);
    versionLabel->setVisible(false);
    addWindow(versionLabel.get());
    copyrightLabel = std::make_unique<ZGUI::Label>();
    copyrightLabel->setText(text("copyrightnotice"));
    copyrightLabel->setColour(1, 1, 1, 1);
    placeAt(copyrightLabel.get(), 10, 10, R, T);
    copyrightLabel->setAlwaysOnTop(true);
    copyrightLabel->setVisible(false);
    addWindow(copyrightLabel.get());

    // The background is not a child window: draw paints it directly.
    background = std::make_unique<ZGUI::ChunkedImage>();
    background->loadNonChunked(ZGUI::Pathnames::instance()->getSpecificBoth(), backgroundName());

    Cheats::instance()->addHiddenWordListener(this);
}

// The cheat system holds a pointer to this listener, so it has to be taken back before the menu is
// gone.
MainMenu::~MainMenu() {
    Cheats::instance()->removeHiddenWordListener(this);
}

void MainMenu::hiddenWordTyped(int word) {
    if (word == Cheats::WORD_VERSION) {
        setVersionVisible(true);
    }
}

void MainMenu::setVersionVisible(bool visible) {
    versionLabel->setVisible(visible);
}

// Handles each button of the menu by address. Play, casual, endurance, gallery and options need an
// active profile; the others work without one.
void MainMenu::buttonReleased(ZGUI::Button* button) {
    auto* enterName = findScreenAs<EnterNameWindow>("enternamewindow");
    // While the name dialog is fading in or out, presses on the menu are dropped, so a second tap
    // can't open another screen on top of it.
    if (enterName && enterName->getTransition()) {
        return;
    }
    const bool hasPlayer = Profiles::instance()->hasActiveProfile();
    if (button == moreGamesButton.get()) {
        ZGUI::Manager::moreGamesButtonPressed();
    } else if (button == playButton.get() || button == casualModeButton.get()) {
        const bool play = button == playButton.get();
        if (!hasPlayer) {
            // The two numbers run opposite ways. Play is button 0 for the dialog but mode 1 for
            // the level map, while casual is button 1 but mode 0. The other buttons use 2 for
            // endurance, 3 for gallery and 4 for options.
            openEnterName(play ? 0 : 1, Profiles::getDefaultName());
        } else {
            openLevelSelect(play ? 1 : 0);
        }
    } else if (button == enduranceButton.get()) {
        if (!hasPlayer) {
            openEnterName(2, "");
        } else if (auto* endurance = findScreenAs<EnduranceMenu>("endurancemenu")) {
            // The button states are brought up to date before the endurance screen comes into
            // view.
            endurance->calculateLevelButtonStates();
            swapTo(endurance, 0);
        }
    } else if (button == galleryButton.get()) {
        if (!hasPlayer) {
            openEnterName(3, "");
        } else {
            GameWindow* game = ZGUI::Manager::instance()->getGameWindow();
            // Both the play window and its totals may be absent. When they exist, the active
            // counts are copied before the gallery opens, so it can show them.
            if (game && game->getTotalEntitiesEaten()) {
                game->getTotalEntitiesEaten()->copyActiveToGallery();
            }
            swapTo(findScreen("entitygallery"), 0);
        }
    } else if (button == optionsButton.get()) {
        if (!hasPlayer) {
            openEnterName(4, "");
        } else if (auto* options = findScreenAs<OptionsWindow>("optionswindow")) {
            options->setFromWindow(1);
            swapTo(options, 270);
        }
    } else if (button == exitButton.get()) {
        openConfirmExit();
    } else if (button == changePlayerButton.get()) {
        openChangePlayer();
    } else if (button == levelEditorButton.get()) {
        openEditor("leveleditor");
    } else if (button == entityEditorButton.get()) {
        openEditor("entitydefeditor");
    } else if (button == gameCenterButton.get()) {
        togglePlatformPlayerPanel();
    }
}

// Sends the menu out and brings the target in over the same half second. The menu is queued to the
// top so that it fades above the arriving screen. The angle applies to the target only; the menu
// leaves at 90.
void MainMenu::swapTo(ZGUI::Window* target, double angle) {
    startTransition(this, 10, 0.5, 0, 90);
    setAlwaysActive(false);
    queueToTop(this);
    if (target) {
        startTransition(target, 6, 0.5, 0, angle);
        target->setAlwaysActive(true);
    }
}

void MainMenu::openLevelSelect(int mode) {
    auto* levelSelect = findScreenAs<LevelSelect>("levelselect");
    if (levelSelect) {
        // The order of these four calls matters. The results are read for the current mode, so the
        // mode comes first, and the last call uses the lastAvailableLevel that
        // calculateLevelButtonStates has just found.
        levelSelect->setMode(mode);
        levelSelect->calculateLevelButtonStates();
        levelSelect->calculateBonusLevelButtonStates();
        levelSelect->setNextLevelToLastAvailable();
    }
    swapTo(levelSelect, 0);
}

// Opens the dialog over the menu, which gets no transition of its own and stays behind it. Without
// a dialog the menu is left as it was, still active.
void MainMenu::openEnterName(int fromButton, const std::string& playerName) {
    auto* dialog = findScreenAs<EnterNameWindow>("enternamewindow");
    if (!dialog) {
        return;
    }
    startTransition(dialog, 8, 0.3, 9, 90);
    setAlwaysActive(false);
    queueToTop(dialog);
    dialog->setAlwaysActive(true);
    // Remembers the button that led here, using the numbers passed by buttonReleased.
    dialog->setFromButton(fromButton);
    dialog->setPlayerName(playerName);
}

void MainMenu::openConfirmExit() {
    setAlwaysActive(false);
    if (ZGUI::Window* dialog = findScreen("confirmexitwindow")) {
        startTransition(dialog, 8, 0.3, 9, 90);
        queueToTop(dialog);
        dialog->setAlwaysActive(true);
    }
}

void MainMenu::openChangePlayer() {
    startTransition(this, 10, 0.5);
    setAlwaysActive(false);
    queueToTop(this);
    if (auto* dialog = findScreenAs<ChangePlayerWindow>("changeplayerwindow")) {
        startTransition(dialog, 6, 0.5);
        dialog->setAlwaysActive(true);
        // The player buttons are loaded first, so that the active player is then selected from the
        // current list.
        dialog->loadPlayerButtons();
        dialog->setSelectedToActive();
    }
}

// Works like swapTo but at twice the speed, with the editor looked up by name.
void MainMenu::openEditor(const std::string& name) {
    startTransition(this, 10, 0.25, 0, 90);
    setAlwaysActive(false);
    queueToTop(this);
    if (ZGUI::Window* editor = findScreen(name)) {
        startTransition(editor, 6, 0.25, 0, 270);
        editor->setAlwaysActive(true);
    }
    // The first call only marks every registered image map as needed; the second acts on the
    // marks, so they can't change places.
    ZGUI::ImageMaps::instance()->setAllNeeded(10000);
    ZGUI::ImageMaps::instance()->loadUnloadNeeded();
}

void MainMenu::togglePlatformPlayerPanel() {
    if (leaderboardsButton->getTransition()) {
        return;
    }
    const int type = leaderboardsButton->isVisible() ? 7 : 8;
    startTransition(leaderboardsButton.get(), type, 0.3);
    startTransition(achievementsButton.get(), type, 0.3);
}

// Runs every frame, so a sign-in or sign-out shows up at once. The companion buttons are not
// opened here; that takes a press on gameCenterButton.
void MainMenu::updatePlatformPlayerGroup() {
    if (ZGUI::Manager::instance()->getGameCenterAuthenticated()) {
        gameCenterButton->setVisible(true);
        return;
    }
    gameCenterButton->setVisible(false);
    for (ZGUI::TextButton* button : {leaderboardsButton.get(), achievementsButton.get()}) {
        // A button in the middle of a transition is left to finish it, and a later frame hides it
        // if it is still visible.
        if (button->isVisible() && !button->getTransition()) {
            button->setVisible(false);
        }
    }
}

// Depends only on the values passed in, with no look at global state. Each condition can block on
// its own: a ready splash on a visible, idle menu still waits while the pointer is held down.
bool MainMenu::splashMayStart(const SplashConditions& c) {
    return !c.otherAdShown && c.splashReady && !c.exitDialogBusy && !c.pointerDown && c.visible &&
           !c.inTransition;
}

void MainMenu::updateSelf() {
    Window::updateSelf();
    updatePlatformPlayerGroup();

    ZGUI::SplashAds* ads = ZGUI::SplashAds::instance();
    ZGUI::Window* exitDialog = findScreen("confirmexitwindow");
    SplashConditions conditions{};
    conditions.otherAdShown = ads->showedAnotherAdAlready();
    conditions.splashReady = ads->foundSplashToShow();
    // A missing dialog counts as not busy. One that is fading counts as busy even if it is not
    // yet, or no longer, visible.
    conditions.exitDialogBusy = exitDialog && (exitDialog->isVisible() || exitDialog->getTransition());
    conditions.pointerDown = ZGUI::Input::instance()->isLeftMouseButtonDown();
    conditions.visible = isVisible();
    conditions.inTransition = getTransition() != nullptr;
    // Starting the ad gives the menu a transition, so inTransition keeps the following frames from
    // starting it again while the menu fades.
    if (splashMayStart(conditions)) {
        transitionToSplashAd();
        ads->messageShowing();
    }
}

void MainMenu::transitionToSplashAd() {
    ZGUI::Transition* fade = startTransition(this, 5, 0.25);
    auto* splash = findScreenAs<SplashAdWindow>("splashad");
    // The second fade is chained to the first and runs on the splash window, so the menu is gone
    // before the ad comes in: 0.25 seconds out, then 0.25 seconds in.
    fade->setNextTransition(newTransition(6, 0.25));
    fade->setNextWindow(splash);
    setAlwaysActive(false);
    if (splash) {
        splash->init();
        splash->setAlwaysActive(true);
    }
}

// Quitting waits for the menu's way out to finish. Without exitFlag, leaving for another screen
// ends here with no effect.
void MainMenu::transitionFinished(bool isIn) {
    if (!isIn && exitFlag) {
        ZGUI::Manager::instance()->exit();
    }
}

void MainMenu::draw() {
    if (!isVisible()) {
        return;
    }
    // Painted before the children, so the buttons lie on top, and with the window's opacity, so
    // the picture fades along with the menu.
    background->blitAlphaRectSize(getLeft(), getTop(), getPixWidth(), getPixHeight(), float(getOpacity()));
    Window::draw();
}
