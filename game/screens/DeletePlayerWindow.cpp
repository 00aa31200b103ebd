/*
 * Asks before a player is deleted and acts on the answer. setPlayerName has to run before the
 * dialog is shown, since it fills in the question and the yes tooltip and keeps the name that yes
 * will remove. Either answer dismisses the dialog and makes the change-player dialog always-active
 * again.
 */
#include "DeletePlayerWindow.h"

#include "ChangePlayerWindow.h"
#include "DialogKit.h"
#include "Label.h"
#include "PlayerStores.h"
#include "ScreenKit.h"
#include "StringTable.h"
#include "TextButton.h"

namespace {

using ZGUI::Window;

} // namespace

DeletePlayerWindow::DeletePlayerWindow() : ZGUI::FancyWindow(false, "") {
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    setTitle(strings->getString("deleteplayer"));
    setUpScreen(this, "deleteplayerwindow", 700, 300);
    yesButton.reset(makeTextButton(this, this, strings->getString("yes"),
                                   strings->getString("deleteplayeryestip"), 200, 250, 24,
                                   Window::ALIGN_RIGHT, Window::ALIGN_BOTTOM));
    noButton.reset(makeTextButton(this, this, strings->getString("no"),
                                  strings->getString("deleteplayernotip"), 200, 30, 24, Window::ALIGN_RIGHT,
                                  Window::ALIGN_BOTTOM));
    questionLabel.reset(makeCentredLabel(this, strings->getString("deleteplayerlabel"), 70));
}

DeletePlayerWindow::~DeletePlayerWindow() = default;

// Until this runs the name is empty and the label and tooltip hold the general texts from the
// constructor.
void DeletePlayerWindow::setPlayerName(const std::string& name) {
    playerName = name;
    questionLabel->setText("Are you sure you want to delete " + name + "?");
    yesButton->setTooltip(true, "Permanently delete " + name + ".");
}

void DeletePlayerWindow::buttonReleased(ZGUI::Button* button) {
    if (button == yesButton.get()) {
        dismissDialog(this);
        // The profile is removed before the buttons are reloaded; the other way round, the list
        // could still offer the deleted player.
        PlayerStores::removeProfile(playerName);
        if (auto* players = findScreenAs<ChangePlayerWindow>("changeplayerwindow")) {
            players->loadPlayerButtons();
            players->setAlwaysActive(true);
        }
    } else if (button == noButton.get()) {
        dismissDialog(this);
        reactivate("changeplayerwindow");
    }
}

void DeletePlayerWindow::draw() {
    // The shade covers the whole screen and depends on opacity, not on visibility, so a hidden
    // dialog has to return before drawing it.
    if (!isVisible()) {
        return;
    }
    shadeScreen(this, 0.75);
    ZGUI::FancyWindow::draw();
}

bool DeletePlayerWindow::contains(double, double) {
    return modalContains(this);
}

bool DeletePlayerWindow::contains(int, int) {
    return modalContains(this);
}
