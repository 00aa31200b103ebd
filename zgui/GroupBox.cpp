/*
 * Draws the box below its children: draw() stops while the box is hidden, then calls the virtual
 * drawBox(), where a subclass can put its own frame, before Window::draw().
 */
#include "GroupBox.h"

#include "Shapes.h"

namespace ZGUI {

GroupBox::GroupBox() = default;

void GroupBox::setFillColour(double r, double g, double b, double a) {
    fill[0] = r;
    fill[1] = g;
    fill[2] = b;
    fill[3] = a;
}

void GroupBox::draw() {
    if (!visible || !visibleAtFrameStart) {
        return;
    }
    drawBox();
    Window::draw();
}

void GroupBox::drawFill() {
    if (fill[3] > 0) {
        // Opacity scales the fill's alpha: 0.5 at opacity 0.5 draws at 0.25.
        Shapes::instance()->drawFillRect(getLeft() + margin, getTop() + margin, getRight() - margin,
                                         getBottom() - margin, fill[0], fill[1], fill[2], fill[3] * opacity);
    }
}

void GroupBox::drawBox() {
    drawFill();
    Shapes::instance()->drawRectEdge(getLeft(), getTop(), getRight(), getBottom(), 0.3, 0.3, 0.35, opacity);
}

} // namespace ZGUI
