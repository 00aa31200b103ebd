#include "OptionsWindow.h"

#include "ScreenKit.h"

OptionsWindow* optionsWindowRef = nullptr;

OptionsWindow::OptionsWindow() {
    setUpScreen(this, "optionswindow", 960, 640);
    optionsWindowRef = this;
}

OptionsWindow::~OptionsWindow() {
    if (optionsWindowRef == this) {
        optionsWindowRef = nullptr;
    }
}

void OptionsWindow::draw() {
    if (!coveredInFront) {
        ZGUI::Window::draw();
    }
}
