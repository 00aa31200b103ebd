#include "SplashAdWindow.h"

#include "KMiscTools.h"
#include "Options.h"
#include "ScreenKit.h"

bool SplashAdWindow::hasLaunchURLOnExit = false;
std::string SplashAdWindow::launchURLOnExit;

SplashAdWindow::SplashAdWindow() {
    const Options* options = Options::instance();
    setUpScreen(this, "splashad", options->getWidth(), options->getHeight());
}

void SplashAdWindow::init() {}

void SplashAdWindow::launchURLIfNeeded() {
    if (hasLaunchURLOnExit) {
        const std::string link = launchURLOnExit;
        KMiscTools::launchURL(link.c_str(), true);
    }
}
