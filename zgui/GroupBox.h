#pragma once

#include "Window.h"

namespace ZGUI {

// A plain area that groups other widgets: a filled rectangle with an outline, its children on top.
class GroupBox : public Window {
public:
    GroupBox();

    // Fill colour (r, g, b, a in 0..1); alpha 0 draws no fill.
    void setFillColour(double r, double g, double b, double a);
    // Pixels between the box's edges and its fill.
    void setMargin(int pixels) { margin = pixels; }
    int getMargin() const { return margin; }

    void draw() override;

protected:
    // Draws the box under the children; the base draws the fill and an outline.
    virtual void drawBox();
    void drawFill();

    double fill[4] = {1, 1, 1, 0.5};
    int margin = 0;
};

} // namespace ZGUI
