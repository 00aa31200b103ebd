/*
 * Keeps a set ratio and a shown ratio, and draws the bar from the shown one. updateSelf closes the
 * gap between them in proportion to the frame time, or at once without smoothing. The setters
 * clamp and the easing cannot overshoot, so the shown ratio stays within 0..1.
 */
#include "ProgressBar.h"

#include "Shapes.h"
#include "Timer.h"

#include <algorithm>
#include <cmath>

namespace ZGUI {

namespace {

// Fraction per second of the remaining distance the shown ratio closes, and where it settles.
constexpr double kEaseRate = 6.0;
constexpr double kSettle = 0.001;

double clamp01(double v) {
    // NaN becomes an empty bar; once inside displayRatio it would survive every easing step.
    return std::isnan(v) ? 0.0 : std::max(0.0, std::min(v, 1.0));
}

} // namespace

ProgressBar::ProgressBar() = default;

void ProgressBar::setActualRatioFull(double ratio) {
    actualRatio = clamp01(ratio);
    if (!smoothing) {
        displayRatio = actualRatio;
    }
}

void ProgressBar::setActualDisplayRatioFull(double ratio) {
    actualRatio = displayRatio = clamp01(ratio);
}

void ProgressBar::setBackColour(double r, double g, double b, double a) {
    back[0] = r;
    back[1] = g;
    back[2] = b;
    back[3] = a;
}

void ProgressBar::setFillColour(double r, double g, double b, double a) {
    fill[0] = r;
    fill[1] = g;
    fill[2] = b;
    fill[3] = a;
}

void ProgressBar::updateSelf() {
    Window::updateSelf();
    if (!smoothing) {
        displayRatio = actualRatio;
        return;
    }
    // With a frame of 0.05 s the factor is 0.3, so 0.2 shown and 0.7 set gives 0.35. The cap at 1
    // prevents overshoot in frames longer than 1/6 s.
    displayRatio += (actualRatio - displayRatio) * std::min(1.0, kEaseRate * Timer::staticDeltaT);
    // Closing a fraction of the gap only approaches the target, so the last bit is snapped.
    if (std::fabs(actualRatio - displayRatio) < kSettle) {
        displayRatio = actualRatio;
    }
}

void ProgressBar::draw() {
    if (!visible || !visibleAtFrameStart) {
        return;
    }
    drawBar();
    Window::draw();
}

void ProgressBar::drawBar() {
    Shapes* shapes = Shapes::instance();
    const int left = getLeft(), top = getTop(), right = getRight(), bottom = getBottom();
    shapes->drawFillRect(left, top, right, bottom, back[0], back[1], back[2], back[3] * opacity);
    // Edges 10 and 110 with ratio 0.35 put the end of the fill at 45.
    const double filled = left + (right - left) * displayRatio;
    if (filled > left) {
        shapes->drawFillRect(left, top, filled, bottom, fill[0], fill[1], fill[2], fill[3] * opacity);
    }
    shapes->drawRectEdge(left, top, right, bottom, 0, 0, 0, opacity);
}

} // namespace ZGUI
