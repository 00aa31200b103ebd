#include "EnterNameWindow.h"

#include "ScreenKit.h"

EnterNameWindow::EnterNameWindow() {
    setUpScreen(this, "enternamewindow", 280, 160);
}
