#include "CreditsWindow.h"

#include "Options.h"
#include "ScreenKit.h"

CreditsWindow::CreditsWindow() {
    const Options* options = Options::instance();
    setUpScreen(this, "creditswindow", options->getWidth(), options->getHeight());
}
