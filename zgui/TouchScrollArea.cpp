/*
 * Scrolls a container's content by keeping one offset per axis, which the coordinate conversions
 * apply so that children appear shifted while their own positions stay unchanged. Pointer messages
 * set the press state and feed drags into the two axes. While no drag is on, the frame update
 * moves the offsets by gliding, springing back or pulling towards a snap point. Releasing a drag
 * when there are snap points turns the horizontal glide into a snap, while the vertical axis
 * glides on. Offsets are doubles, rounded where whole pixels are needed, so slow motion is not
 * lost between frames.
 */
#include "TouchScrollArea.h"

#include "KWindow.h"
#include "Manager.h"
#include "Shapes.h"
#include "Timer.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <cmath>

namespace ZGUI {

namespace {

// Speed lost per second while gliding (exponential), and the speed below which it stops.
constexpr double kFriction = 4.0;
constexpr double kRestSpeed = 8.0;
// Fraction per second by which a spring or a snap closes the remaining distance.
constexpr double kPull = 10.0;
// Closer than this the content settles on its target.
constexpr double kSettle = 0.5;
constexpr int kIndicatorThickness = 6;
constexpr int kIndicatorMargin = 4;

double clampTo(double v, double max) {
    return std::max(0.0, std::min(v, max));
}

// Moves pos towards target by the pull of one frame; true once it has settled there.
bool pullTowards(double& pos, double target, double dt) {
    // The cap stops a long frame from overshooting: a dt of 0.02 closes a fifth of the distance,
    // and 0.1 or more closes all of it.
    pos += (target - pos) * std::min(1.0, kPull * dt);
    // Closing by fractions would creep on, and landing exactly on the target matters because
    // glide() and isAtRest() compare positions for equality.
    if (std::fabs(target - pos) < kSettle) {
        pos = target;
        return true;
    }
    return false;
}

} // namespace

TouchScrollArea::TouchScrollArea() = default;

void TouchScrollArea::Axis::dragBy(double d, double max) {
    const double next = pos + d;
    // Just steps heading further out are halved: at -20 a step of -10 leads to -25, while a step
    // of 10 leads to -10.
    const bool outward = (next < 0 && d < 0) || (next > max && d > 0);
    pos += outward ? d * 0.5 : d;
}

void TouchScrollArea::Axis::glide(double dt, double max) {
    const double inside = clampTo(pos, max);
    // Outside the range the release speed is dropped and the spring alone moves the content.
    if (pos != inside) {
        velocity = 0;
        pullTowards(pos, inside, dt);
        return;
    }
    pos = clampTo(pos + velocity * dt, max);
    // The exact comparison works because clampTo() returns the bound itself when it cuts the
    // position off.
    if (pos == 0 || pos == max) {
        velocity = 0;
    }
    // The exponential makes the slowdown independent of the frame rate: 400 pixels per second fall
    // to about 54 after half a second, in however many frames.
    velocity *= std::exp(-kFriction * dt);
    if (std::fabs(velocity) < kRestSpeed) {
        velocity = 0;
    }
}

// The offsets stay as they are; if the content shrank below them, the next free frames spring them
// back.
void TouchScrollArea::setContentSize(int w, int h) {
    contentWidth = std::max(0, w);
    contentHeight = std::max(0, h);
}

double TouchScrollArea::maxX() {
    return std::max(0, contentWidth - pixWidth);
}

double TouchScrollArea::maxY() {
    return std::max(0, contentHeight - pixHeight);
}

int TouchScrollArea::getContentX() const {
    return roundToInt(axisX.pos);
}

int TouchScrollArea::getContentY() const {
    return roundToInt(axisY.pos);
}

void TouchScrollArea::setContentPosXImmediate(int x) {
    axisX.pos = clampTo(x, maxX());
    axisX.velocity = 0;
    // Without this, a snap still running would pull the content away again on the next update.
    forcedSnapPoint = -1;
}

void TouchScrollArea::setContentPosYImmediate(int y) {
    axisY.pos = clampTo(y, maxY());
    axisY.velocity = 0;
}

void TouchScrollArea::setHasScrollingIndicators(bool on, float alpha, float size) {
    indicators = on;
    indicatorAlpha = alpha;
    indicatorSize = size;
}

void TouchScrollArea::clearSnapPoints() {
    snapPoints.clear();
    currentSnapPoint = -1;
    // updateSelf() uses this index on the list without a check, so it has to be reset together
    // with the points.
    forcedSnapPoint = -1;
}

void TouchScrollArea::addSnapPoint(int x) {
    snapPoints.push_back(x);
}

void TouchScrollArea::setSnapPointImmediate(int i) {
    if (i < 0 || i >= getNumSnapPoints()) {
        return;
    }
    setContentPosXImmediate(snapPoints[i]);
    currentSnapPoint = i;
}

void TouchScrollArea::setForceSnapPoint(int i) {
    if (snapPoints.empty()) {
        return;
    }
    // With three points, 7 becomes 2 and -1 becomes 0. The empty list is ruled out above because
    // this would still give index 0.
    forcedSnapPoint = std::max(0, std::min(i, getNumSnapPoints() - 1));
    // A leftover speed would come back as a glide once the snap has settled.
    axisX.velocity = 0;
}

int TouchScrollArea::getCurrentSnapPoint() const {
    return forcedSnapPoint >= 0 ? forcedSnapPoint : currentSnapPoint;
}

bool TouchScrollArea::isAtFarRight() {
    return axisX.pos >= maxX() - kSettle;
}

bool TouchScrollArea::isAtRest() {
    return !pressed && forcedSnapPoint < 0 && axisX.velocity == 0 && axisY.velocity == 0 &&
           axisX.pos == clampTo(axisX.pos, maxX()) && axisY.pos == clampTo(axisY.pos, maxY());
}

// --- Children lie shifted by the content offset

int TouchScrollArea::getChildsParentAbsX() {
    return getAbsPixPosX() - getContentX();
}
int TouchScrollArea::getChildsParentAbsY() {
    return getAbsPixPosY() - getContentY();
}
int TouchScrollArea::pixParToCurX(int p) {
    // Must mirror getChildsParentAbsX(), or hits and drawing disagree: for an area at 50 scrolled
    // by 120, a pointer at 60 lies at 130 in the content.
    return p - pixPosX + getContentX();
}
int TouchScrollArea::pixParToCurY(int p) {
    return p - pixPosY + getContentY();
}
int TouchScrollArea::pixCurToParX(int p) {
    return pixPosX + p - getContentX();
}
int TouchScrollArea::pixCurToParY(int p) {
    return pixPosY + p - getContentY();
}

bool TouchScrollArea::getMouseIgnoreChildren() {
    return dragging;
}

// --- Pointer

void TouchScrollArea::messageMousePressed(int x, int y, int b) {
    pressed = true;
    dragging = false;
    startX = lastX = x;
    startY = lastY = y;
    // A touch stops a glide at once, but a running snap goes on until a drag starts.
    axisX.velocity = axisY.velocity = 0;
    Window::messageMousePressed(x, y, b);
}

void TouchScrollArea::messageMouseDrag(int x, int y, int b, bool moved) {
    // The straight distance from the press point counts, and it must exceed the threshold: 18
    // across and 24 down make exactly 30, which is still a press.
    if (pressed && !dragging && std::hypot(double(x - startX), double(y - startY)) > kDragThreshold) {
        // The content follows from here on: the threshold itself is not scrolled.
        dragging = true;
        forcedSnapPoint = -1;
        lastX = x;
        lastY = y;
    }
    if (dragging) {
        // The lower bound keeps the division below finite when the frame delta is zero.
        const double dt = std::max(Timer::staticDeltaT, 0.001);
        // The offset grows as the finger moves left, hence the minus.
        const double dx = contentWidth > pixWidth ? -(x - lastX) : 0;
        const double dy = contentHeight > pixHeight ? -(y - lastY) : 0;
        axisX.dragBy(dx, maxX());
        axisY.dragBy(dy, maxY());
        // The release speed follows the last few frames of the drag.
        axisX.velocity = 0.5 * axisX.velocity + 0.5 * dx / dt;
        axisY.velocity = 0.5 * axisY.velocity + 0.5 * dy / dt;
        lastX = x;
        lastY = y;
    }
    // Called after the drag state is set, so that the message which starts a drag already makes
    // the children let go.
    Window::messageMouseDrag(x, y, b, moved);
}

void TouchScrollArea::messageMouseReleased(int x, int y, int b) {
    release();
    Window::messageMouseReleased(x, y, b);
}

void TouchScrollArea::messageMouseReleasedOut(int x, int y, int b) {
    release();
    Window::messageMouseReleasedOut(x, y, b);
}

void TouchScrollArea::release() {
    // The speed shrinks by kFriction times itself per second, so about velocity / kFriction is
    // still to travel: from 300 at 800 pixels per second the glide would end near 500. A press
    // that never became a drag picks no snap point.
    if (dragging && !snapPoints.empty()) {
        // Where the glide would come to rest decides the snap point.
        const double rest = axisX.pos + axisX.velocity / kFriction;
        int nearest = 0;
        for (int i = 1; i < getNumSnapPoints(); ++i) {
            if (std::fabs(snapPoints[i] - rest) < std::fabs(snapPoints[nearest] - rest)) {
                nearest = i;
            }
        }
        setForceSnapPoint(nearest);
    }
    pressed = false;
    dragging = false;
}

// --- Frame

void TouchScrollArea::updateSelf() {
    // Has to come first, as it refreshes the pixel size that maxX() and maxY() are computed from.
    Window::updateSelf();
    if (dragging) {
        return;
    }
    const double dt = Timer::staticDeltaT;
    if (forcedSnapPoint >= 0) {
        // A snap point beyond the last reachable offset settles at the end of the content, yet
        // still counts as reached.
        if (pullTowards(axisX.pos, clampTo(snapPoints[forcedSnapPoint], maxX()), dt)) {
            currentSnapPoint = forcedSnapPoint;
            forcedSnapPoint = -1;
        }
    } else if (!pressed) {
        axisX.glide(dt, maxX());
    }
    if (!pressed) {
        axisY.glide(dt, maxY());
    }
}

void TouchScrollArea::draw() {
    if (!visible || !visibleAtFrameStart) {
        return;
    }
    KWindow* platform = Manager::instanceExists() ? Manager::instance()->getWindow() : nullptr;
    const bool clip = clipping && platform;
    if (clip) {
        platform->setClipRect(true, getLeft(), getTop(), getRight(), getBottom());
    }
    Window::draw();
    if (clip) {
        platform->setClipRect(false, 0, 0, 0, 0);
    }
    if (indicators) {
        drawIndicators();
    }
}

void TouchScrollArea::drawIndicators() {
    Shapes* shapes = Shapes::instance();
    const double alpha = indicatorAlpha * opacity;
    // Also guards the division by maxX() below.
    if (maxX() > 0) {
        const double length = std::min<double>(indicatorSize, pixWidth);
        const double x = getLeft() + (pixWidth - length) * axisX.pos / maxX();
        const double y = getBottom() - kIndicatorMargin - kIndicatorThickness;
        shapes->drawFillRect(x, y, x + length, y + kIndicatorThickness, 0, 0, 0, alpha);
    }
    if (maxY() > 0) {
        const double length = std::min<double>(indicatorSize, pixHeight);
        const double y = getTop() + (pixHeight - length) * axisY.pos / maxY();
        const double x = getRight() - kIndicatorMargin - kIndicatorThickness;
        shapes->drawFillRect(x, y, x + kIndicatorThickness, y + length, 0, 0, 0, alpha);
    }
}

} // namespace ZGUI
