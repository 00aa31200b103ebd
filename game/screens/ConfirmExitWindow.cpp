/*
 * Asks whether to quit and carries out the answer. Yes starts half-second transitions on the title
 * screen and the dialog and sets a flag; the exit call itself waits in transitionFinished, so the
 * picture is gone before the game ends. No dismisses the dialog and makes the title screen
 * always-active again.
 */
#include "ConfirmExitWindow.h"

#include "DialogKit.h"
#include "Label.h"
#include "Manager.h"
#include "ScreenKit.h"
#include "StringTable.h"
#include "TextButton.h"

namespace {

using ZGUI::Window;

} // namespace

ConfirmExitWindow::ConfirmExitWindow() {
    setUpScreen(this, "confirmexitwindow", 560, 260);
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    yesButton.reset(makeTextButton(this, this, strings->getString("yes"), "", 200, 30, 30, Window::ALIGN_LEFT,
                                   Window::ALIGN_BOTTOM));
    noButton.reset(makeTextButton(this, this, strings->getString("no"), "", 200, 30, 30, Window::ALIGN_RIGHT,
                                  Window::ALIGN_BOTTOM));
    questionLabel.reset(makeCentredLabel(this, strings->getString("confirmexit"), 40));
}

ConfirmExitWindow::~ConfirmExitWindow() = default;

void ConfirmExitWindow::yesAction() {
    // The title screen may not be found; the dialog then fades alone, and the game still ends,
    // because the exit hangs on the dialog's own transition.
    if (Window* title = findScreen("mainmenu")) {
        startTransition(title, 10, 0.5);
        title->setAlwaysActive(false);
    }
    startTransition(this, 5, 0.5);
    setAlwaysActive(false);
    exiting = true;
}

void ConfirmExitWindow::noAction() {
    dismissDialog(this);
    reactivate("mainmenu");
}

void ConfirmExitWindow::buttonReleased(ZGUI::Button* button) {
    if (button == yesButton.get()) {
        yesAction();
    } else if (button == noButton.get()) {
        noAction();
    }
}

// Dismissal after no also ends in an outward transition, so the direction alone is not enough:
// exiting tells the two apart.
void ConfirmExitWindow::transitionFinished(bool isIn) {
    if (!isIn && exiting) {
        ZGUI::Manager::instance()->exit();
    }
}

void ConfirmExitWindow::draw() {
    shadeScreen(this, 0.75);
    ZGUI::FancyWindow::draw();
}

bool ConfirmExitWindow::contains(double, double) {
    return modalContains(this);
}

bool ConfirmExitWindow::contains(int, int) {
    return modalContains(this);
}
