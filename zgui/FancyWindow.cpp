/*
 * Draws a framed dialog and moves it by its title bar. A press records whether the bar was grabbed
 * and at what offset, drags move the window while the grab lasts, and either kind of release ends
 * it. Each handler also passes its message on to Window, so the base handling still takes place.
 */
#include "FancyWindow.h"

#include "Font.h"
#include "Fonts.h"
#include "Shapes.h"

namespace ZGUI {

namespace {

constexpr int kTitleFont = 3;
constexpr int kTitleTop = 8;

} // namespace

// Asking for a title with an empty text gives an untitled window, which cannot be dragged.
FancyWindow::FancyWindow(bool isTitled, const std::string& text)
    : frame("window_"), titled(isTitled && !text.empty()), title(text) {}

void FancyWindow::setTitle(const std::string& text) {
    title = text;
    titled = !text.empty();
}

void FancyWindow::draw() {
    if (!visible || !visibleAtFrameStart) {
        return;
    }
    const int left = getLeft(), top = getTop(), right = getRight(), bottom = getBottom();
    // The fill goes first so that the frame covers its edge; Window::draw comes last, on top of
    // both.
    Shapes::instance()->drawFillRect(left + kFillInset, top + kFillInset, right - kFillInset,
                                     bottom - kFillInset, 0.89, 0.9, 0.94, opacity);
    frame.draw(left, top, right, bottom, float(opacity));
    Font* titleFont = Fonts::instance()->getFont(kTitleFont);
    if (titled && titleFont) {
        titleFont->setColour(1, 1, 1, 0.8 * opacity);
        titleFont->drawStringCentered(title, left + 1, right + 1, top + kTitleTop + 1);
        titleFont->setColour(0.16, 0.2, 0.34, opacity);
        titleFont->drawStringCentered(title, left, right, top + kTitleTop);
    }
    Window::draw();
}

void FancyWindow::messageMousePressed(int x, int y, int b) {
    // The bar's range is half open: with the window's top at 100, rows 100 to 141 grab it.
    grabbed = draggable && titled && y >= pixPosY && y < pixPosY + kTitleBarHeight;
    // Keeping the offset stops the window from jumping to the pointer. Pressed at 130 on a window
    // at 100, the offset is 30, and a drag to 150 puts the window at 120.
    grabX = x - pixPosX;
    grabY = y - pixPosY;
    Window::messageMousePressed(x, y, b);
}

void FancyWindow::messageMouseDrag(int x, int y, int b, bool moved) {
    if (grabbed) {
        // The window now stays where it is dropped, whatever its alignment was.
        setAlign(ALIGN_LEFT, ALIGN_TOP);
        setUseVirtCoordPos(false, false);
        setPixAlPos(x - grabX, y - grabY);
        setPixPosX(x - grabX);
        setPixPosY(y - grabY);
    }
    Window::messageMouseDrag(x, y, b, moved);
}

void FancyWindow::messageMouseReleased(int x, int y, int b) {
    grabbed = false;
    Window::messageMouseReleased(x, y, b);
}

void FancyWindow::messageMouseReleasedOut(int x, int y, int b) {
    // A release outside must end the grab too, or later drag messages would go on moving the
    // window.
    grabbed = false;
    Window::messageMouseReleasedOut(x, y, b);
}

} // namespace ZGUI
