#include "ComicWindow.h"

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
