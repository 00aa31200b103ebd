/*
 * Draws a group box's fill first, then the cell frame around its edges.
 */
#include "GraphicGroupBox.h"

namespace ZGUI {

GraphicGroupBox::GraphicGroupBox() : frame("groupbox_") {
    margin = kMargin;
}

void GraphicGroupBox::drawBox() {
    drawFill();
    frame.draw(getLeft(), getTop(), getRight(), getBottom(), float(opacity));
}

} // namespace ZGUI
