/*
 * Holds a vertical scroll position and draws background, content and children in that order. The
 * methods here move the position only through the virtual setScrollY, which clamps it and rounds
 * it down to a whole step. A new step or content height passes the old position through it again,
 * so the position stays valid.
 */
#include "Scrollable.h"

#include "DEvent.h"
#include "Shapes.h"

#include <algorithm>

namespace ZGUI {

Scrollable::Scrollable() = default;

void Scrollable::setBackColour(float r, float g, float b, float a) {
    backR = r;
    backG = g;
    backB = b;
    backA = a;
}

int Scrollable::getMaxScrollY() {
    const int hidden = contentHeight - pixHeight;
    if (hidden <= 0) {
        return 0;
    }
    // Rounded up so the end can be reached: content 105 in a window of 50 hides 55, which with
    // step 10 gives 60.
    return (hidden + scrollStep - 1) / scrollStep * scrollStep;
}

void Scrollable::setScrollY(int y) {
    y = std::max(0, std::min(y, getMaxScrollY()));
    scrollY = y / scrollStep * scrollStep;
}

void Scrollable::scrollSteps(int steps) {
    setScrollY(scrollY + steps * scrollStep);
}

void Scrollable::scrollStepIntoView(int index) {
    // Only whole steps count: height 55 with step 10 shows 5. From the top, index 7 then scrolls
    // to (7 - 5 + 1) * 10 = 30, making it the last full row.
    const int visibleSteps = std::max(1, pixHeight / scrollStep);
    const int first = scrollY / scrollStep;
    if (index < first) {
        setScrollY(index * scrollStep);
    } else if (index >= first + visibleSteps) {
        setScrollY((index - visibleSteps + 1) * scrollStep);
    }
}

void Scrollable::setScrollStep(int pixels) {
    // The step is used as a divisor, so it must not reach 0.
    scrollStep = std::max(1, pixels);
    setScrollY(scrollY);
}

void Scrollable::setContentHeight(int height) {
    contentHeight = std::max(0, height);
    setScrollY(scrollY);
}

void Scrollable::drawSelectionBand(int x1, int y1, int x2, int y2, double alpha) {
    Shapes::instance()->drawFillRect(x1, y1, x2, y2, 0.55, 0.7, 0.95, alpha);
}

void Scrollable::messageCallback(DEvent& event) {
    if (event.type == EVENT_SCROLL_UP) {
        scrollSteps(-1);
    } else if (event.type == EVENT_SCROLL_DOWN) {
        scrollSteps(1);
    }
    // The base gets wheel events too, after the position has changed.
    Window::messageCallback(event);
}

void Scrollable::draw() {
    if (!isDrawnThisFrame()) {
        return;
    }
    if (backA > 0) {
        Shapes::instance()->drawFillRect(getLeft(), getTop(), getRight(), getBottom(), backR, backG, backB,
                                         backA * opacity);
    }
    drawContent();
    Window::draw();
}

} // namespace ZGUI
