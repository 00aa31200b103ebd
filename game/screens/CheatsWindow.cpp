/*
 * Presents the cheat switches as check boxes that work on a snapshot: open copies the switches
 * into the boxes, and close copies the boxes back. One table ties together a box's position, its
 * text, its accessors and the number of medals it needs, all by the same index. The dialog listens
 * for hidden words from construction to destruction, so it can open itself while hidden. When it
 * lies over a visible options screen, it marks that screen as covered and clears the mark on
 * closing.
 */
#include "CheatsWindow.h"

#include "Cheats.h"
#include "CheckBox.h"
#include "ImageMaps.h"
#include "LevelProgress.h"
#include "Manager.h"
#include "OptionsWindow.h"
#include "ScreenKit.h"
#include "Shapes.h"
#include "StringTable.h"
#include "TextButton.h"

namespace {

using ZGUI::Window;

// Each switch's text key and its getter and setter, in the order the switches are earned.
struct Switch {
    const char* key;
    // Pointers to Cheats members let open and close treat the switches alike in one loop.
    bool (Cheats::*get)() const;
    void (Cheats::*set)(bool);
};
// The position is also the cheat number given to cheatAvailable, so moving a row changes how many
// medals it takes. Rows must match kCheatCount: a missing one would be left with null pointers.
const Switch kSwitches[CheatsWindow::kCheatCount] = {
    {"cheatwideeyes", &Cheats::getWideEyes, &Cheats::setWideEyes},
    {"cheatsmalleyes", &Cheats::getSmallEyes, &Cheats::setSmallEyes},
    {"cheatbigeyes", &Cheats::getBigEyes, &Cheats::setBigEyes},
    {"cheatcyclops", &Cheats::getCyclops, &Cheats::setCyclops},
    {"cheatrainbow", &Cheats::getRainbowColor, &Cheats::setRainbowColor},
    {"cheatpersonify", &Cheats::getPersonify, &Cheats::setPersonify},
    {"cheatfelinify", &Cheats::getFelinify, &Cheats::setFelinify},
    {"cheatsuperfast", &Cheats::getSuperFast, &Cheats::setSuperFast},
    {"cheatthroughwalls", &Cheats::getGoThroughWalls, &Cheats::setGoThroughWalls},
    {"cheatinvincible", &Cheats::getInvinsible, &Cheats::setInvinsible},
    {"cheatgravitywell", &Cheats::getGravityWell, &Cheats::setGravityWell},
};

constexpr int kWidth = 560, kHeight = 470;
constexpr int kRowHeight = 50, kFirstRow = 60;

} // namespace

CheatsWindow::CheatsWindow() : ZGUI::FancyWindow(false) {
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    setTitle(strings->getString("cheatstitle"));
    setUpScreen(this, "cheatswindow", kWidth, kHeight);
    ZGUI::ImageMap* boxMap = ZGUI::ImageMaps::get("checkbox");
    for (int i = 0; i < kCheatCount; ++i) {
        auto box = std::make_unique<ZGUI::CheckBox>();
        box->setBoxImageMap(boxMap);
        box->setText(strings->getString(kSwitches[i].key));
        // Two columns, the earlier switches on the left.
        const int column = i / 6, row = i % 6;
        placeAt(box.get(), 30 + column * (kWidth / 2), kFirstRow + row * kRowHeight, Window::ALIGN_LEFT,
                Window::ALIGN_TOP);
        // The window gets the plain pointer before ownership moves to boxes; the move leaves the
        // box at the same address.
        addWindow(box.get());
        boxes.push_back(std::move(box));
    }
    okButton.reset(makeTextButton(this, this, strings->getString("ok"), "", 200, 0, 14, Window::ALIGN_CENTER,
                                  Window::ALIGN_BOTTOM));
    Cheats::instance()->addHiddenWordListener(this);
}

CheatsWindow::~CheatsWindow() {
    // Must mirror the constructor, or Cheats would be left with a pointer to a destroyed listener.
    Cheats::instance()->removeHiddenWordListener(this);
}

bool CheatsWindow::cheatAvailable(int cheat, int medals, bool allCheats) {
    // Cheat 0 needs 5 medals and cheat 10 needs 55; with 12 medals, cheats 0 and 1 can be
    // switched.
    return allCheats || medals >= (cheat + 1) * kMedalsPerCheat;
}

void CheatsWindow::hiddenWordTyped(int word) {
    // The word is ignored while the dialog shows, since opening again would overwrite ticks not
    // yet applied.
    if (word == Cheats::WORD_CHEATS_DIALOG && !isVisible()) {
        open();
    }
}

void CheatsWindow::open() {
    Cheats* cheats = Cheats::instance();
    LevelProgress* progress = LevelProgress::instance();
    // Done before the medal count is read, which decides the boxes below.
    progress->calcLevelCompletionStats();
    const int medals = progress->getTimeAttackBronze();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Switch& cheat = kSwitches[i];
        ZGUI::CheckBox* box = boxes[i].get();
        // Set for locked cheats too, so a switch that is on shows as ticked even when it can't be
        // changed.
        box->setSelected((cheats->*cheat.get)());
        if (cheatAvailable(int(i), medals, cheats->getCheats())) {
            box->enable();
        } else {
            box->disable();
        }
    }
    if (optionsWindowRef && optionsWindowRef->isVisible()) {
        optionsWindowRef->setCoveredInfront(true);
    }
    queueToTop(this);
    startTransition(this, 8, 0.3, 9, 90);
    setAlwaysActive(true);
}

void CheatsWindow::close() {
    Cheats* cheats = Cheats::instance();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Switch& cheat = kSwitches[i];
        (cheats->*cheat.set)(boxes[i]->getSelected());
    }
    if (optionsWindowRef) {
        optionsWindowRef->setCoveredInfront(false);
    }
    startTransition(this, 10, 0.3, 7, 90);
    setAlwaysActive(false);
}

void CheatsWindow::buttonReleased(ZGUI::Button* button) {
    // Presses during a transition are dropped, so close is not run again while the dialog is
    // fading.
    if (button == okButton.get() && !transition) {
        close();
    }
}

bool CheatsWindow::contains(int, int) {
    return modalContains(this);
}

bool CheatsWindow::contains(double, double) {
    return modalContains(this);
}

void CheatsWindow::draw() {
    if (!isVisible()) {
        return;
    }
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    // Drawn before the dialog so that it lies beneath it. The darkness follows the fade: at window
    // opacity 0.5 the black is drawn at 0.25.
    ZGUI::Shapes::instance()->drawFillRect(0, 0, manager->getWidth(), manager->getHeight(), 0, 0, 0,
                                           0.5 * getOpacity());
    FancyWindow::draw();
}
