/*
 * Offers the three endurance levels and opens them according to saved progress. One index ties
 * together a level's file, button and labels. calculateLevelButtonStates reads the progress and
 * opens or closes each level through setLevelOpen; the constructor does not call it, so it has to
 * run before the menu's states can be relied on. A released level button passes its file to the
 * level map, which makes the transition.
 */
#include "EnduranceMenu.h"

#include "Cheats.h"
#include "DialogKit.h"
#include "GameWindow.h"
#include "GraphicButton.h"
#include "Label.h"
#include "LevelProgress.h"
#include "LevelSelect.h"
#include "Manager.h"
#include "ScreenKit.h"
#include "Shapes.h"
#include "StringTable.h"
#include "TextButton.h"

// Each name serves both to look up progress and to start the level. The order is also the order of
// unlocking, so moving an entry changes which level opens the next.
const char* const EnduranceMenu::kLevelFiles[3] = {"amoebaendurance.xml", "fishendurance.xml",
                                                   "clusterendurance.xml"};

namespace {

using ZGUI::Window;
constexpr int L = Window::ALIGN_LEFT;
constexpr int T = Window::ALIGN_TOP;
// Left edges 196 pixels apart; a level's button, name and status share one.
constexpr int kLefts[3] = {30, 226, 422};

} // namespace

EnduranceMenu::EnduranceMenu() : ZGUI::FancyWindow(false, "") {
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    setTitle(strings->getString("endurancetitle"));
    setUpScreen(this, "endurancemenu", 620, 440);
    setFillOutside(true);
    mainMenuButton.reset(makeTextButton(this, this, strings->getString("mainmenu"),
                                        strings->getString("mainmenutip"), 200, 20, 20, Window::ALIGN_RIGHT,
                                        Window::ALIGN_BOTTOM));
    // The third level shows the second one's name, as it always has.
    const char* const nameKeys[3] = {"enduranceamoeba", "enduranceocean", "enduranceocean"};
    const char* const statusKeys[3] = {"complete", "incomplete", "incomplete"};
    const char* const looks[3] = {"enduranceamoeba", "endurancefish", "endurancecluster"};
    for (int i = 0; i < 3; ++i) {
        LevelEntry& level = levels[i];
        level.button = std::make_unique<ZGUI::GraphicButton>();
        // The same picture serves all four looks, so the colours set below are what show the
        // button's state: dimmed to 0.8 when up, faded when disabled.
        level.button->setGraphic(looks[i], looks[i], looks[i], looks[i]);
        placeAt(level.button.get(), kLefts[i], 60, L, T);
        level.button->setShiftOnDown(1, 1);
        level.button->setUpColor(0.8, 0.8, 0.8, 1);
        level.button->setDisabledColor(1, 1, 1, kDisabledAlpha);
        level.button->setListener(this);
        addWindow(level.button.get());
        level.name.reset(makeLabel(this, strings->getString(nameKeys[i]), kLefts[i], 240, L));
        level.status.reset(makeLabel(this, strings->getString(statusKeys[i]), kLefts[i], 276, L));
    }
    // Paired with the removal in the destructor, without which the cheats would keep a pointer to
    // a destroyed menu.
    Cheats::instance()->addHiddenWordListener(this);
}

EnduranceMenu::~EnduranceMenu() {
    Cheats::instance()->removeHiddenWordListener(this);
}

void EnduranceMenu::setLevelOpen(int i, bool open) {
    LevelEntry& level = levels[i];
    if (open) {
        level.button->enable();
    } else {
        level.button->disable();
    }
    // The labels take the same alpha as the disabled button, so a closed level fades as a whole.
    const double alpha = open ? 1 : kDisabledAlpha;
    level.name->setColour(0, 0, 0, alpha);
    level.status->setColour(0, 0, 0, alpha);
}

void EnduranceMenu::calculateLevelButtonStates() {
    const LevelProgress* progress = LevelProgress::instance();
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    for (int i = 0; i < 3; ++i) {
        int time = 0;
        progress->getProgressVars(GameWindow::kEndurance, kLevelFiles[i], levels[i].done, time);
        levels[i].status->setText(strings->getString(levels[i].done ? "complete" : "incomplete"));
    }
    const bool amoeba = levels[0].done, later = levels[1].done || levels[2].done;
    const bool all = Cheats::instance()->getAllLevels();
    // The chain: the first level always, the second once the first is done, all three once a
    // later one is.
    setLevelOpen(0, true);
    // With only the first level done, the second opens and the third stays closed. With only the
    // third done, all are open, even though the first is not complete. The cheat opens levels
    // without touching done, so their status still reads incomplete.
    setLevelOpen(1, all || amoeba || later);
    setLevelOpen(2, all || later);
}

void EnduranceMenu::setTransitionToLevel(const std::string& file) {
    // Without a level map the press does nothing.
    if (auto* map = findScreenAs<LevelSelect>("levelselect")) {
        map->setTransitionToLevel(file, GameWindow::kEndurance, this);
    }
}

void EnduranceMenu::buttonReleased(ZGUI::Button* button) {
    if (button == mainMenuButton.get()) {
        startTransition(this, 10, 0.5);
        setAlwaysActive(false);
        bringBackTitleScreen();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (button == levels[i].button.get()) {
            setTransitionToLevel(kLevelFiles[i]);
        }
    }
}

void EnduranceMenu::hiddenWordTyped(int word) {
    // The word changes what getAllLevels answers, so the buttons are worked out again at once,
    // even while the menu is showing.
    if (word == Cheats::WORD_ALL_LEVELS) {
        calculateLevelButtonStates();
    }
}

void EnduranceMenu::draw() {
    if (!isVisible()) {
        return;
    }
    // Fills the menu's own rectangle first, so it lies behind the frame and fades with the menu's
    // opacity.
    ZGUI::Shapes::instance()->drawFillRect(getLeft(), getTop(), getRight(), getBottom(),
                                           ZGUI::Manager::defaultOverlayR, ZGUI::Manager::defaultOverlayG,
                                           ZGUI::Manager::defaultOverlayB, getOpacity());
    ZGUI::FancyWindow::draw();
}
