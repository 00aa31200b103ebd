#include "DisplayConfirmWindow.h"

#include "ScreenKit.h"

DisplayConfirmWindow::DisplayConfirmWindow() {
    setUpScreen(this, "displayconfirmwindow", 250, 150);
}
