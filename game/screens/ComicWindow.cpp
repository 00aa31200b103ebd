#include "ComicWindow.h"

#include "GameWindow.h"
#include "Options.h"
#include "ScreenKit.h"

ComicWindow::ComicWindow() {
    const Options* options = Options::instance();
    if (Options::isIPad()) {
        setUpScreen(this, "comicwindow", 1024, 768);
    } else {
        setUpScreen(this, "comicwindow", options->getWidth(), options->getHeight());
    }
}

void ComicWindow::setGameTransition() {
    startTransition(this, 10, 0.5);
    setAlwaysActive(false);
    if (gameWindow) {
        gameWindow->setVisible(true);
        gameWindow->setAlwaysActive(true);
        gameWindow->setPaused(false);
    }
}

void ComicWindow::setCreditsTransition() {
    startTransition(this, 10, 0.5);
    setAlwaysActive(false);
    if (ZGUI::Window* credits = findScreen("creditswindow")) {
        startTransition(credits, 9, 0.5);
        credits->setAlwaysActive(true);
    }
}

void ComicWindow::messageActivate() {
    if (end) {
        setCreditsTransition();
    } else {
        setGameTransition();
    }
}
