#pragma once

#include "Window.h"

namespace ZGUI {

// A horizontal bar filled from the left by a ratio 0..1. The ratio shown eases towards the ratio
// set (smoothing, on by default) or follows it at once. The base draws plain rectangles: a
// background, the filled part and an outline.
class ProgressBar : public Window {
public:
    ProgressBar();

    // The ratio to show, clamped to 0..1; with smoothing the shown ratio moves towards it each frame.
    void setActualRatioFull(double ratio);
    // Sets both the ratio and the shown ratio, clamped to 0..1.
    void setActualDisplayRatioFull(double ratio);
    double getActualRatioFull() const { return actualRatio; }
    double getDisplayRatioFull() const { return displayRatio; }
    void setSmoothing(bool on) { smoothing = on; }
    // Colours of the plain bar (r, g, b, a in 0..1).
    void setBackColour(double r, double g, double b, double a);
    void setFillColour(double r, double g, double b, double a);

    void updateSelf() override;
    void draw() override;

protected:
    // Draws the bar itself (under the children); the base draws the plain rectangles.
    virtual void drawBar();

    double actualRatio = 0;
    double displayRatio = 0;
    bool smoothing = true;
    double back[4] = {1, 1, 1, 1};
    double fill[4] = {0.2, 0.6, 0.2, 1};
};

} // namespace ZGUI
