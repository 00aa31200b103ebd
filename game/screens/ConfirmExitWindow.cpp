#include "ConfirmExitWindow.h"

#include "ScreenKit.h"

ConfirmExitWindow::ConfirmExitWindow() {
    setUpScreen(this, "confirmexitwindow", 280, 120);
}
