/*
 * Shows a one-button notice that display changes wait for a restart. Releasing ok dismisses it and
 * has the options screen, if found, move on to its previous screen, so the player leaves both with
 * one press.
 */
#include "DisplayConfirmWindow.h"

#include "DialogKit.h"
#include "OptionsWindow.h"
#include "ScreenKit.h"
#include "StringTable.h"
#include "TextBox.h"
#include "TextButton.h"

namespace {

using ZGUI::Window;

} // namespace

DisplayConfirmWindow::DisplayConfirmWindow() {
    setUpScreen(this, "displayconfirmwindow", 500, 300);
    okButton.reset(makeTextButton(this, this, ZGUI::StringTable::instance()->getString("ok"), "", 200, 20, 20,
                                  Window::ALIGN_RIGHT, Window::ALIGN_BOTTOM));
    messageBox = std::make_unique<ZGUI::TextBox>();
    messageBox->setText("Display changes will not take effect until you restart the game.");
    // The zero alpha makes the box's background transparent, so the dialog's own face shows behind
    // the text.
    messageBox->setBackColour(1, 1, 1, 0);
    placeSized(messageBox.get(), 0, 20, 440, 140, Window::ALIGN_CENTER, Window::ALIGN_TOP);
    addWindow(messageBox.get());
}

DisplayConfirmWindow::~DisplayConfirmWindow() = default;

void DisplayConfirmWindow::buttonReleased(ZGUI::Button* button) {
    if (button != okButton.get()) {
        return;
    }
    dismissDialog(this, 0.5);
    if (auto* options = findScreenAs<OptionsWindow>("optionswindow")) {
        options->transitionOptionsToPrevious();
    }
}

void DisplayConfirmWindow::draw() {
    // Drawn before the dialog, so that the shade lies under it and dims only what is behind.
    if (shadeBack) {
        shadeScreen(this, 0.5);
    }
    ZGUI::FancyWindow::draw();
}

bool DisplayConfirmWindow::contains(double, double) {
    return modalContains(this);
}

bool DisplayConfirmWindow::contains(int, int) {
    return modalContains(this);
}
