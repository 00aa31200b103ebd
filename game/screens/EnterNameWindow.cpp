/*
 * Takes a typed player name and routes control by the opener code in fromButton. The OK button and
 * the Enter key both end in okAction, which turns down a taken name, then stores the name, then
 * starts the transitions. The field reports edits back to this window, which hides the duplicate
 * note, while updateSelf keeps the OK button in step with the text. Set fromButton, and for a
 * rename editingName, before the name is confirmed, because the duplicate test and the route read
 * them.
 */
#include "EnterNameWindow.h"

#include "ChangePlayerWindow.h"
#include "DEvent.h"
#include "DialogKit.h"
#include "EnduranceMenu.h"
#include "Label.h"
#include "LevelSelect.h"
#include "OptionsWindow.h"
#include "PlayerStores.h"
#include "Profiles.h"
#include "ScreenKit.h"
#include "StringTable.h"
#include "TextButton.h"
#include "TextInput.h"
#include "TotalEntitiesEaten.h"

namespace {

using ZGUI::Window;

} // namespace

EnterNameWindow::EnterNameWindow() : ZGUI::FancyWindow(false, "") {
    setUpScreen(this, "enternamewindow", 560, 340);
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    okButton.reset(makeTextButton(this, this, strings->getString("ok"), "", 200, 30, 24, Window::ALIGN_LEFT,
                                  Window::ALIGN_BOTTOM));
    // Hidden until updateSelf finds text in the field.
    okButton->setVisible(false);
    cancelButton.reset(makeTextButton(this, this, strings->getString("cancel"), "", 200, 30, 24,
                                      Window::ALIGN_RIGHT, Window::ALIGN_BOTTOM));
    nameField = std::make_unique<ZGUI::TextInput>();
    placeSized(nameField.get(), 0, 90, 360, 60, Window::ALIGN_CENTER, Window::ALIGN_TOP);
    nameField->setAlwaysActive(true);
    nameField->setLettersOrNumbersOnly(true);
    nameField->setListener(this);
    addWindow(nameField.get());
    promptLabel.reset(makeCentredLabel(this, strings->getString("enternamelabel"), 40));
    alreadyExistsLabel.reset(makeCentredLabel(this, strings->getString("namealreadyexists"), 160));
    alreadyExistsLabel->setVisible(false);
}

EnterNameWindow::~EnterNameWindow() = default;

void EnterNameWindow::setPlayerName(const std::string& name) {
    nameField->setText(name);
    nameField->moveCursorToEnd();
    alreadyExistsLabel->setVisible(false);
}

std::string EnterNameWindow::getPlayerName() const {
    return nameField->getText();
}

// Tests only for text. Whether the name is taken is left to okAction, so OK can be showing for a
// name that is then refused.
bool EnterNameWindow::okAvailable() const {
    return !nameField->getText().empty();
}

// Does not test for an empty name itself: Enter checks okAvailable first, and updateSelf hides the
// button while the field is empty.
void EnterNameWindow::okAction() {
    const std::string name = nameField->getText();
    // Keeping the name in a rename would otherwise collide with the player's own profile. Editing
    // "Ann" and confirming "Ann" passes; confirming "Bob" while a Bob exists shows the note and
    // leaves the dialog open with nothing stored.
    const bool unchangedRename = fromButton == FROM_EDIT_NAME && name == editingName;
    if (Profiles::instance()->profileExists(name) && !unchangedRename) {
        alreadyExistsLabel->setVisible(true);
        return;
    }
    // The range test relies on the title routes being numbered 0 to 4 without a gap. The profile
    // becomes active before the switch, so the recalculations there run for the new player.
    if (fromButton >= FROM_PLAY && fromButton <= FROM_OPTIONS) {
        PlayerStores::addProfile(name);
        PlayerStores::setActiveProfile(name);
    }
    switch (fromButton) {
    case FROM_PLAY:
    case FROM_CASUAL: {
        auto* map = findScreenAs<LevelSelect>("levelselect");
        if (map) {
            map->setMode(fromButton == FROM_PLAY ? 1 : 0);
            map->calculateLevelButtonStates();
            map->calculateBonusLevelButtonStates();
            map->setNextLevelToLastAvailable();
        }
        leaveTitleScreenFor(map, 0);
        break;
    }
    case FROM_ENDURANCE: {
        auto* endurance = findScreenAs<EnduranceMenu>("endurancemenu");
        if (endurance) {
            endurance->calculateLevelButtonStates();
        }
        leaveTitleScreenFor(endurance, 90);
        break;
    }
    case FROM_GALLERY:
        // Copied before the gallery is brought in, so it opens on the active player's figures.
        if (TotalEntitiesEaten* eaten = PlayerStores::eatenTotals()) {
            eaten->copyActiveToGallery();
        }
        leaveTitleScreenFor(findScreen("entitygallery"), 90);
        break;
    case FROM_OPTIONS: {
        auto* options = findScreenAs<OptionsWindow>("optionswindow");
        // Opened from the title screen, so Back leads there, whatever the last opener was.
        if (options) {
            options->setFromWindow(OptionsWindow::FROM_TITLE);
        }
        leaveTitleScreenFor(options, 0);
        break;
    }
    // Unlike the title routes, this adds the profile without making it active here. The list is
    // reloaded after the add, and the selection then goes to its end.
    case FROM_NEW_PLAYER:
        dismissDialog(this);
        PlayerStores::addProfile(name);
        returnToChangePlayer(true);
        break;
    case FROM_EDIT_NAME:
        dismissDialog(this);
        PlayerStores::changePlayerName(editingName, name);
        returnToChangePlayer(false);
        break;
    default:
        break;
    }
}

// A null target skips only the incoming half: the dialog and the title screen still leave. The
// angle goes to the title screen's transition alone, 0 for the level map and options, 90 for the
// endurance menu and gallery.
void EnterNameWindow::leaveTitleScreenFor(ZGUI::Window* target, double titleAngle) {
    dismissDialog(this);
    Window* title = findScreen("mainmenu");
    if (title) {
        startTransition(title, 10, 0.5, 0, titleAngle);
        title->setAlwaysActive(false);
        queueToTop(title);
    }
    // The dialog stays above the title screen while both leave.
    queueToTop(this);
    if (target) {
        startTransition(target, 6, 0.5);
        target->setAlwaysActive(true);
    }
}

// The reload has to come before the selection, since the end meant is that of the new list.
void EnterNameWindow::returnToChangePlayer(bool selectLast) {
    if (auto* players = findScreenAs<ChangePlayerWindow>("changeplayerwindow")) {
        players->loadPlayerButtons();
        if (selectLast) {
            players->setSelectedToEnd();
        }
        players->setAlwaysActive(true);
    }
}

// Stores nothing. The openers split as in okAction: 0 to 4 wake the title screen, 5 and 6 the
// change-player dialog, and another value leaves the dialog open.
void EnterNameWindow::cancelAction() {
    if (fromButton >= FROM_PLAY && fromButton <= FROM_OPTIONS) {
        dismissDialog(this);
        reactivate("mainmenu");
    } else if (fromButton == FROM_NEW_PLAYER || fromButton == FROM_EDIT_NAME) {
        dismissDialog(this);
        reactivate("changeplayerwindow");
    }
}

void EnterNameWindow::buttonReleased(ZGUI::Button* button) {
    if (button == okButton.get()) {
        okAction();
    } else if (button == cancelButton.get()) {
        cancelAction();
    }
}

// The note was about the text as it stood when refused, so an edit makes it stale.
void EnterNameWindow::textChanged(ZGUI::TextInput* input) {
    if (input == nameField.get()) {
        alreadyExistsLabel->setVisible(false);
    }
}

void EnterNameWindow::messageCallback(ZGUI::DEvent& event) {
    if (event.type == ZGUI::EVENT_KEY_DOWN && event.key == kKeyEnter && okAvailable()) {
        okAction();
    }
    Window::messageCallback(event);
}

// Checked on each update rather than in textChanged, so text put in by setPlayerName counts too.
void EnterNameWindow::updateSelf() {
    okButton->setVisible(okAvailable());
    ZGUI::FancyWindow::updateSelf();
}

void EnterNameWindow::draw() {
    if (!isVisible()) {
        return;
    }
    // Drawn first so the shade lies behind the dialog; the visibility test above keeps a hidden
    // dialog from shading the screen.
    shadeScreen(this, 0.75);
    ZGUI::FancyWindow::draw();
}

// The position is ignored, so the answer rests on the window alone. Both overloads need this, or
// one coordinate type would follow the inherited test.
bool EnterNameWindow::contains(double, double) {
    return modalContains(this);
}

bool EnterNameWindow::contains(int, int) {
    return modalContains(this);
}
