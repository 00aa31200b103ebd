/*
 * Shows the players as a list of toggle buttons and hands the selected name on to the dialogs that
 * edit or delete it, or to the player stores when ok is pressed. The list is rebuilt from the
 * profile store by loadPlayerButtons, not by the constructor, so it is empty until that is called.
 * Entries are stacked by their index inside a scroll area, whose content size must grow along with
 * the list. Each of the four buttons reports to buttonReleased, which either passes activity to
 * another dialog or fades this one out and brings the title screen back.
 */
#include "ChangePlayerWindow.h"

#include "DeletePlayerWindow.h"
#include "DialogKit.h"
#include "EnterNameWindow.h"
#include "Manager.h"
#include "PlayerNameButton.h"
#include "PlayerStores.h"
#include "Profiles.h"
#include "ScreenKit.h"
#include "StringTable.h"
#include "TextButton.h"
#include "ToggleButtonGroup.h"
#include "TouchScrollArea.h"

#include <algorithm>

namespace {

using ZGUI::Window;
constexpr int kWidth = 600, kHeight = 620;
constexpr int kListTop = 50;
constexpr int kListHeight = 300;
constexpr int kEntryWidth = 400;

} // namespace

ChangePlayerWindow::ChangePlayerWindow() : ZGUI::FancyWindow(false, "") {
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    setTitle(strings->getString("changeplayertitle"));
    setUpScreen(this, "changeplayerwindow", kWidth, kHeight);

    listArea = std::make_unique<ZGUI::TouchScrollArea>();
    placeSized(listArea.get(), 0, kListTop, kWidth - 40, kListHeight, Window::ALIGN_CENTER,
               Window::ALIGN_TOP);
    listArea->setClipping(true);
    listArea->setContentSize(kWidth - 40, kListHeight);
    addWindow(listArea.get());
    playerList = std::make_unique<ZGUI::ToggleButtonGroup>();
    placeSized(playerList.get(), 0, 0, kWidth - 40, kListHeight, Window::ALIGN_LEFT, Window::ALIGN_TOP);
    listArea->addWindow(playerList.get());

    // Wraps the raw button in a unique_ptr at once, so this window owns it. The buttons form two
    // rows, at offsets 126 and 20 from the bottom edge, with one at the left and one at the right
    // of each.
    auto button = [this, strings](const char* text, const char* tip, int x, int y, int halign) {
        std::unique_ptr<ZGUI::TextButton> made(makeTextButton(this, this, strings->getString(text),
                                                              strings->getString(tip), 250, x, y, halign,
                                                              Window::ALIGN_BOTTOM));
        made->setAlwaysOnTop(true);
        return made;
    };
    editNameButton = button("editname", "editnametip", 30, 126, Window::ALIGN_LEFT);
    deletePlayerButton = button("deleteplayer", "deleteplayertip", 30, 126, Window::ALIGN_RIGHT);
    newPlayerButton = button("newplayer", "newplayertip", 30, 20, Window::ALIGN_LEFT);
    okButton = button("ok", "mainmenutip", 30, 20, Window::ALIGN_RIGHT);
}

// Defined here, where the widget classes are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete.
ChangePlayerWindow::~ChangePlayerWindow() = default;

int ChangePlayerWindow::getSelected() const {
    return playerList->getSelectedIndex();
}

int ChangePlayerWindow::getNumEntries() const {
    return playerList->getNumButtons();
}

PlayerNameButton* ChangePlayerWindow::getEntry(int i) const {
    // The cast holds because addButton, which fills the private list, puts nothing but
    // PlayerNameButtons in it.
    return static_cast<PlayerNameButton*>(playerList->getButton(i));
}

std::string ChangePlayerWindow::getSelectedName() const {
    const PlayerNameButton* entry = getEntry(getSelected());
    return entry ? entry->getText() : std::string();
}

void ChangePlayerWindow::addButton(const std::string& name) {
    auto* entry = new PlayerNameButton();
    entry->setText(name);
    // The count is taken before the entry joins, so it equals the entry's own index. Half an entry
    // is left free at the top: index 0 sits at 18, index 2 at 18 + 72 = 90.
    const int index = playerList->getNumButtons();
    placeSized(entry, 0, kEntryHeight / 2 + kEntryHeight * index, kEntryWidth, kEntryHeight,
               Window::ALIGN_CENTER, Window::ALIGN_TOP);
    playerList->addButton(entry);
    // Longer lists scroll within the dialog.
    const int height = std::max(kListHeight, kEntryHeight * (index + 2));
    playerList->setPixSize(kWidth - 40, height);
    listArea->setContentSize(kWidth - 40, height);
}

void ChangePlayerWindow::loadPlayerButtons() {
    // Read before clear, which takes the entries away. With index 3 selected and three players
    // left after a deletion, index 2 is selected; if nothing was selected before, nothing is
    // selected here.
    const int remembered = playerList->getSelectedIndex();
    playerList->clear();
    // addButton sizes the content for each entry but never runs for an empty profile list, so the
    // size of an earlier, longer list is undone here.
    listArea->setContentSize(kWidth - 40, kListHeight);
    for (const std::string& name : Profiles::instance()->getProfiles()) {
        addButton(name);
    }
    if (remembered >= 0 && getNumEntries() > 0) {
        playerList->setSelectedIndex(std::min(remembered, getNumEntries() - 1));
    }
    checkEmptyPlayerList();
}

void ChangePlayerWindow::setSelectedToEnd() {
    if (getNumEntries() > 0) {
        playerList->setSelectedIndex(getNumEntries() - 1);
    }
}

void ChangePlayerWindow::setSelectedToActive() {
    const std::string& active = Profiles::instance()->getActiveProfile();
    for (int i = 0; i < getNumEntries(); ++i) {
        // Entries are matched by their text, and the first match wins.
        if (getEntry(i)->getText() == active) {
            playerList->setSelectedIndex(i);
            return;
        }
    }
}

// With no entries there is no name to edit, delete or activate, so new player is the one button
// left. Call it after any change in the number of entries; loadPlayerButtons does so itself.
void ChangePlayerWindow::checkEmptyPlayerList() {
    const bool any = getNumEntries() > 0;
    editNameButton->setVisible(any);
    deletePlayerButton->setVisible(any);
    okButton->setVisible(any);
    newPlayerButton->setVisible(true);
}

void ChangePlayerWindow::popUp(ZGUI::Window* dialog) {
    // This dialog gives up its always-active state before the other one takes it on.
    setAlwaysActive(false);
    if (dialog) {
        queueToTop(dialog);
        popUpDialog(dialog);
        dialog->setAlwaysActive(true);
    }
}

void ChangePlayerWindow::buttonReleased(ZGUI::Button* button) {
    // Copied up front, so the name no longer depends on the list while the other dialogs are set
    // up.
    const std::string name = getSelectedName();
    if (button == editNameButton.get()) {
        auto* enterName = findScreenAs<EnterNameWindow>("enternamewindow");
        if (enterName) {
            enterName->setFromButton(EnterNameWindow::FROM_EDIT_NAME);
            // The name goes over twice: as the player being edited and as the text to start from.
            enterName->setEditingName(name);
            enterName->setPlayerName(name);
        }
        popUp(enterName);
    } else if (button == deletePlayerButton.get()) {
        auto* confirm = findScreenAs<DeletePlayerWindow>("deleteplayerwindow");
        if (confirm) {
            confirm->setPlayerName(name);
        }
        popUp(confirm);
    } else if (button == newPlayerButton.get()) {
        auto* enterName = findScreenAs<EnterNameWindow>("enternamewindow");
        if (enterName) {
            enterName->setFromButton(EnterNameWindow::FROM_NEW_PLAYER);
            enterName->setPlayerName("");
        }
        popUp(enterName);
    } else if (button == okButton.get()) {
        // The selected name becomes the active player on ok; selecting an entry alone does not
        // reach the stores from here.
        PlayerStores::setActiveProfile(name);
        startTransition(this, 10, 0.5);
        setAlwaysActive(false);
        bringBackTitleScreen();
    }
}

void ChangePlayerWindow::updateSelf() {
    ZGUI::Manager::instance()->setFillBack();
    ZGUI::FancyWindow::updateSelf();
}

// Both overloads are overridden because C++ virtual functions are matched by parameter types;
// either one ignores the point and leaves the answer to modalContains.
bool ChangePlayerWindow::contains(double, double) {
    return modalContains(this);
}

bool ChangePlayerWindow::contains(int, int) {
    return modalContains(this);
}
