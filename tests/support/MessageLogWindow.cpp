/*
 * Logs each update and pointer message under a short word, then passes it on unchanged to the
 * ordinary window handling.
 */
#include "MessageLogWindow.h"

namespace goo_test {

void MessageLogWindow::update() {
    // Noted before the base call here and in the handlers below, so messages that the handling
    // itself sets off come later in a shared log. A window named "ok" logs "ok update".
    note("update");
    Window::update();
}

void MessageLogWindow::messageMousePressed(int x, int y, int b) {
    note("pressed");
    Window::messageMousePressed(x, y, b);
}

void MessageLogWindow::messageMouseReleased(int x, int y, int b) {
    note("released");
    Window::messageMouseReleased(x, y, b);
}

void MessageLogWindow::messageMouseReleasedOut(int x, int y, int b) {
    note("releasedOut");
    Window::messageMouseReleasedOut(x, y, b);
}

void MessageLogWindow::messageMouseDrag(int x, int y, int b, bool moved) {
    note("drag");
    Window::messageMouseDrag(x, y, b, moved);
}

void MessageLogWindow::messageMouseDrop(int x, int y, int b) {
    note("drop");
    Window::messageMouseDrop(x, y, b);
}

void MessageLogWindow::messageMouseEnter(int x, int y, int b) {
    note("enter");
    Window::messageMouseEnter(x, y, b);
}

void MessageLogWindow::messageMouseExit(int x, int y, int b) {
    note("exit");
    Window::messageMouseExit(x, y, b);
}

} // namespace goo_test
