#include "CreditsWindow.h"

#include "Options.h"
#include "ScreenKit.h"
#include "Transition.h"

CreditsWindow::CreditsWindow() {
    const Options* options = Options::instance();
    setUpScreen(this, "creditswindow", options->getWidth(), options->getHeight());
}

void CreditsWindow::setTransitionOut() {
    ZGUI::Transition* fade = startTransition(this, 5, 1.0);
    setAlwaysActive(false);
    if (ZGUI::Window* victory = findScreen("victorywindow")) {
        victory->setAlwaysActive(true);
        auto* popUp = new ZGUI::Transition();
        popUp->setType(9);
        popUp->setType2(8);
        popUp->setAngle(90);
        popUp->setTotalTime(0.5);
        fade->setNextTransition(popUp);
        fade->setNextWindow(victory);
    }
    leaving = true;
}

void CreditsWindow::messageActivate() {
    leaving = false;
    setTransitionOut();
}
