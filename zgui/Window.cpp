/*
 * Lays out, updates, draws and passes input through a tree of nested windows. An update runs from
 * parent to children: a window copies its parent's absolute position, size and opacity, works out
 * its own placement and opacity, lets a transition alter them, and then updates its children.
 * Drawing paints the children first, then the strips outside the window and the transition's
 * overlay. Pointer messages arrive in the parent's coordinates and are converted to the window's
 * own before they go to children. Lengths are kept both in pixels and as fractions of the parent,
 * and the child list runs from front to back.
 */
#include "Window.h"

#include "Fonts.h"
#include "Manager.h"
#include "Options.h"
#include "Shapes.h"
#include "Timer.h"
#include "Transition.h"

#include <algorithm>

namespace ZGUI {

namespace {

constexpr double kTooltipDelay = 0.7;
// Lies outside every window: a release there lets go of every pressed child.
constexpr int kNowhere = -10000;

// Keeps a length in pixels and in fractions in step, from the one the window uses.
void keepInStep(Window& window, bool useVirt, double& virt, int& pix, int (Window::*toPix)(double),
                double (Window::*toVirt)(int)) {
    // The form in use is the source and the other is overwritten, so a change made to the unused
    // form alone is lost at the next update.
    if (useVirt) {
        pix = (window.*toPix)(virt);
    } else {
        virt = (window.*toVirt)(pix);
    }
}

// One axis of a window and its parent, for placing it by its alignment.
struct Axis {
    // The positions are references, so placeOnAxis() writes straight into the window; the sizes
    // and offsets are copies.
    double& virtPos;
    int& pixPos;
    double virtSize;
    int pixSize;
    int parentPixSize;
    double virtAlPos;
    int pixAlPos;
};

// Places the window along an axis: centred, or the aligned offset away from
// the near side (left, top) or the far one (right, bottom); any other
// alignment leaves it where it is.
void placeOnAxis(int align, int nearSide, int farSide, const Axis& axis) {
    // In a parent 800 wide, a window 200 wide with an offset of 10 lands at 300 when centred, at
    // 590 on the far side and at 10 on the near side. Centring ignores the offset.
    if (align == Window::ALIGN_CENTER) {
        axis.virtPos = (1 - axis.virtSize) * 0.5;
        axis.pixPos = Manager::roundToEven((axis.parentPixSize - axis.pixSize) * 0.5);
    } else if (align == farSide) {
        axis.virtPos = 1 - axis.virtSize - axis.virtAlPos;
        axis.pixPos = axis.parentPixSize - axis.pixSize - axis.pixAlPos;
    } else if (align == nearSide) {
        axis.virtPos = axis.virtAlPos;
        axis.pixPos = axis.pixAlPos;
    }
}

} // namespace

Window::Window() {
    // The world frame starts out centred on zero with the size from the options: 800 by 600 gives
    // -400..400 and -300..300.
    int w = Options::instance()->getWidth();
    int h = Options::instance()->getHeight();
    spriteLeft = -(w / 2);
    spriteRight = w / 2;
    spriteTop = -(h / 2);
    spriteBottom = h / 2;
    font = Fonts::instance()->getFont(1);
}

Window::~Window() {
    // Deleting a transition that is still playing can hand its next transition to the manager. The
    // children are not owned: clearing the list drops the pointers and deletes no window.
    delete transition;
    children.clear();
    toTopQueue.clear();
}

// --- Conversions

int Window::virtToPixX(double v) {
    // Fractions refer to the parent's size: 0.25 in a parent 800 wide is 200 pixels. The curVirt
    // and curPix conversions refer to this window's own size instead.
    return Manager::roundToEven(parentPixWidth * v);
}
int Window::virtToPixY(double v) {
    return Manager::roundToEven(parentPixHeight * v);
}
int Window::virtToPixWidth(double v) {
    return Manager::roundToEven(parentPixWidth * v);
}
int Window::virtToPixHeight(double v) {
    return Manager::roundToEven(parentPixHeight * v);
}
double Window::pixToVirtX(int p) {
    // The cast comes before the division, which would otherwise cut the fraction down to a whole
    // number.
    return double(p) / parentPixWidth;
}
double Window::pixToVirtY(int p) {
    return double(p) / parentPixHeight;
}
double Window::pixToVirtWidth(int p) {
    return double(p) / parentPixWidth;
}
double Window::pixToVirtHeight(int p) {
    return double(p) / parentPixHeight;
}
int Window::curVirtToPixX(double v) {
    return Manager::roundToEven(pixWidth * v);
}
int Window::curVirtToPixY(double v) {
    return Manager::roundToEven(pixHeight * v);
}
int Window::curVirtToPixWidth(double v) {
    return Manager::roundToEven(pixWidth * v);
}
int Window::curVirtToPixHeight(double v) {
    return Manager::roundToEven(pixHeight * v);
}
double Window::curPixToVirtX(int p) {
    return double(p) / pixWidth;
}
double Window::curPixToVirtY(int p) {
    return double(p) / pixHeight;
}
double Window::curPixToVirtWidth(int p) {
    return double(p) / pixWidth;
}
double Window::curPixToVirtHeight(int p) {
    return double(p) / pixHeight;
}
int Window::pixParToCurX(int p) {
    // Pointer messages pass through this on their way to the children. An override that shifts the
    // content has to shift getChildsParentAbsX() to match, or children are hit somewhere other
    // than where they are drawn.
    return p - pixPosX;
}
int Window::pixParToCurY(int p) {
    return p - pixPosY;
}
int Window::pixCurToParX(int p) {
    return pixPosX + p;
}
int Window::pixCurToParY(int p) {
    return pixPosY + p;
}
int Window::relToAbsX(int p) {
    return parentAbsX + p;
}
int Window::relToAbsY(int p) {
    return parentAbsY + p;
}
int Window::getAbsPixPosX() {
    return relToAbsX(pixPosX);
}
int Window::getAbsPixPosY() {
    return relToAbsY(pixPosY);
}
int Window::getChildsParentAbsX() {
    // Children copy this as their origin in updateSelf(), so an override moves all of them without
    // touching their own positions.
    return getAbsPixPosX();
}
int Window::getChildsParentAbsY() {
    return getAbsPixPosY();
}

// --- Position, parent and children

void Window::setVirtPos(double x, double y) {
    virtPosX = x;
    virtPosY = y;
    pixPosX = virtToPixX(x);
    pixPosY = virtToPixY(y);
}

// A window aligned to a side or centred is placed again by the next updateSelf(), so for such a
// window this lasts just until then. A slide keeps its effect by setting the position anew after
// that step.
void Window::setPixPosX(int x) {
    pixPosX = x;
    virtPosX = pixToVirtX(x);
}

void Window::setPixPosY(int y) {
    pixPosY = y;
    virtPosY = pixToVirtY(y);
}

void Window::setParent(Window* p) {
    parent = p;
}

void Window::addToTop(Window* child) {
    // Windows that stay on top form the head of the list, and a normal child goes right behind
    // them: with A and B always on top and C normal, adding D gives A, B, D, C.
    if (!child->alwaysOnTop) {
        auto behindTopMost =
            std::find_if(children.begin(), children.end(), [](const Window* w) { return !w->alwaysOnTop; });
        children.insert(behindTopMost, child);
    } else {
        children.push_front(child);
    }
}

void Window::setFillOutside(bool on) {
    fillOutside = on;
}

void Window::transitionFinished(bool) {}

void Window::moveChildToTop(Window* child) {
    // A request for a window that is no longer a child (removed since it was
    // queued) must not make it one again.
    if (!child || std::find(children.begin(), children.end(), child) == children.end()) {
        return;
    }
    // Taken out first, since addToTop() inserts without looking for an existing entry.
    children.remove(child);
    addToTop(child);
}

void Window::updateSelf() {
    if (mouseDownIn) {
        mouseDownTime += Timer::staticDeltaT;
    }
    // The parent has finished its own updateSelf() by the time its children are updated, so these
    // are this frame's values, including a fade the parent's transition applied. Without a parent
    // the previous values stay in force.
    if (parent) {
        parentAbsX = parent->getChildsParentAbsX();
        parentAbsY = parent->getChildsParentAbsY();
        parentPixWidth = parent->getPixWidth();
        parentPixHeight = parent->getPixHeight();
        parentOpacity = parent->getOpacity();
    }
    // Placement and opacity are rebuilt before the transition runs, which lets it set or scale
    // them anew without effects piling up from frame to frame.
    calcAlignCoord();
    calcOpacity();
    // Aligned windows have both forms set by now; this step serves the windows whose alignment
    // leaves the position alone.
    keepInStep(*this, useVirtPosX, virtPosX, pixPosX, &Window::virtToPixX, &Window::pixToVirtX);
    keepInStep(*this, useVirtPosY, virtPosY, pixPosY, &Window::virtToPixY, &Window::pixToVirtY);
    updateTooltip();
    drawTooltip();
    if (transition) {
        Transition* playing = transition;
        if (!playing->isDone()) {
            playing->update();
        }
        // Tested again rather than in an else branch, so that a transition ending in this very
        // update is finished in the same frame.
        if (playing->isDone()) {
            // Let go of it first: a hook that installs a new transition keeps that one.
            transition = nullptr;
            playing->finish();
            transitionFinished(playing->isIn());
            // Deleted last, because the hook's argument is still read from it.
            delete playing;
        }
    }
}

void Window::updateChildren() {
    walkChildren(false, [](Window* child) { child->update(); });
}

// --- Hit tests

bool Window::contains(double x, double y) {
    if (dontCheckContains()) {
        return false;
    }
    // The fractional test looks at the plain rectangle and ignores the contain shape. The far
    // edges are excluded, so two windows side by side never both claim their common edge.
    return virtPosX <= x && x < virtPosX + virtWidth && virtPosY <= y && y < virtPosY + virtHeight;
}

bool Window::contains(int x, int y) {
    if (dontCheckContains()) {
        return false;
    }
    switch (containKind) {
    case CONTAIN_RECT:
        return pixPosX <= x && x < pixPosX + pixWidth && pixPosY <= y && y < pixPosY + pixHeight;
    case CONTAIN_CIRCLE: {
        // The centre is relative to the window's top left corner. The wide type keeps the squares
        // from overflowing an int; points exactly on the circle count as inside, and a negative
        // radius contains nothing.
        long long dx = x - (pixPosX + containCircleX);
        long long dy = y - (pixPosY + containCircleY);
        long long r = containCircleR;
        return r >= 0 && dx * dx + dy * dy <= r * r;
    }
    case CONTAIN_CUSTOM_RECT:
        // Also relative to the window's corner, but not limited to its size, so the sensitive area
        // may be larger than the window.
        return pixPosX + containRectX1 <= x && x < pixPosX + containRectX2 && pixPosY + containRectY1 <= y &&
               y < pixPosY + containRectY2;
    default:
        return false;
    }
}

bool Window::dontCheckContains() {
    // A window takes no hits while it or its direct parent plays a transition. A pressed child can
    // therefore stop containing the pointer without any movement, which releaseIterate() allows
    // for.
    return (parent && parent->getTransition()) || !visible || transition;
}

bool Window::someChildContains(int x, int y) {
    // Children store their positions in this window's coordinates, so the point is converted
    // before they are asked.
    int cx = pixParToCurX(x), cy = pixParToCurY(y);
    return std::any_of(children.begin(), children.end(), [cx, cy](Window* w) { return w->contains(cx, cy); });
}

bool Window::someChildIsActive() {
    return std::any_of(children.begin(), children.end(), [](Window* w) { return w->isActive(); });
}

void Window::setContainCircle(int x, int y, int r) {
    containKind = CONTAIN_CIRCLE;
    containCircleX = x;
    containCircleY = y;
    containCircleR = r;
}

void Window::setContainRect(int x1, int y1, int x2, int y2) {
    containKind = CONTAIN_CUSTOM_RECT;
    containRectX1 = x1;
    containRectY1 = y1;
    containRectX2 = x2;
    containRectY2 = y2;
}

// --- Geometry

void Window::setParentPixPos(int x, int y) {
    parentAbsX = x;
    parentAbsY = y;
}

void Window::setParentPixSize(int width, int height) {
    parentPixWidth = width;
    parentPixHeight = height;
}

void Window::setVirtSize(double width, double height) {
    setVirtWidth(width);
    setVirtHeight(height);
}

void Window::setVirtWidth(double v) {
    virtWidth = v;
    // The pixels are right for the parent size known now. When the parent's size changes,
    // updateSelf() recomputes them if the window uses fractions for its width; otherwise it keeps
    // the pixels and recomputes the fraction.
    pixWidth = virtToPixWidth(v);
    naturalSize = false;
}

void Window::setVirtHeight(double v) {
    virtHeight = v;
    pixHeight = virtToPixHeight(v);
    naturalSize = false;
}

void Window::setPixSize(int width, int height) {
    setPixWidth(width);
    setPixHeight(height);
}

void Window::setPixWidth(int p) {
    pixWidth = p;
    virtWidth = pixToVirtWidth(p);
    naturalSize = false;
}

void Window::setPixHeight(int p) {
    pixHeight = p;
    virtHeight = pixToVirtHeight(p);
    naturalSize = false;
}

void Window::setVirtAlPos(double x, double y) {
    setVirtAlPosX(x);
    setVirtAlPosY(y);
}

// The offset counts from the side the window is aligned to, so a larger value moves a
// right-aligned window to the left. It takes effect when placeOnAxis() runs.
void Window::setVirtAlPosX(double v) {
    virtAlPosX = v;
    pixAlPosX = virtToPixX(v);
}

void Window::setVirtAlPosY(double v) {
    virtAlPosY = v;
    pixAlPosY = virtToPixY(v);
}

void Window::setPixAlPos(int x, int y) {
    setPixAlPosX(x);
    setPixAlPosY(y);
}

void Window::setPixAlPosX(int p) {
    pixAlPosX = p;
    virtAlPosX = pixToVirtX(p);
}

void Window::setPixAlPosY(int p) {
    pixAlPosY = p;
    virtAlPosY = pixToVirtY(p);
}

void Window::setCenterX() {
    // Computes an alignment offset once, from the manager's width and not the parent's. The window
    // moves at the next update, needs a left or right alignment for it, and does not follow later
    // size changes.
    setPixAlPosX((Manager::instance()->getWidth() - pixWidth) / 2);
}

void Window::setCenterY() {
    setPixAlPosY((Manager::instance()->getHeight() - pixHeight) / 2);
}

int Window::getPixPosX() {
    return pixPosX;
}
int Window::getPixPosY() {
    return pixPosY;
}
int Window::getPixWidth() {
    return pixWidth;
}
int Window::getPixHeight() {
    return pixHeight;
}
int Window::getParentPixPosX() {
    return parentAbsX;
}
int Window::getParentPixPosY() {
    return parentAbsY;
}
int Window::getParentPixWidth() {
    return parentPixWidth;
}
int Window::getParentPixHeight() {
    return parentPixHeight;
}
double Window::getVirtPosX() {
    return virtPosX;
}
double Window::getVirtPosY() {
    return virtPosY;
}
double Window::getVirtWidth() {
    return virtWidth;
}
double Window::getVirtHeight() {
    return virtHeight;
}
int Window::getLeft() {
    return getAbsPixPosX();
}
int Window::getRight() {
    return getLeft() + pixWidth;
}
int Window::getTop() {
    return getAbsPixPosY();
}
int Window::getBottom() {
    return getTop() + pixHeight;
}

// --- World frame

void Window::setSpriteLeft(double v) {
    spriteLeft = v;
}
void Window::setSpriteRight(double v) {
    spriteRight = v;
}
void Window::setSpriteTop(double v) {
    spriteTop = v;
}
void Window::setSpriteBottom(double v) {
    spriteBottom = v;
}
double Window::getSpriteLeft() {
    return spriteLeft;
}
double Window::getSpriteRight() {
    return spriteRight;
}
double Window::getSpriteTop() {
    return spriteTop;
}
double Window::getSpriteBottom() {
    return spriteBottom;
}

double Window::spriteToScreenX(double x) {
    // Maps the world frame linearly onto the window: with a frame of -400..400 and a window 800
    // wide at 100, world x 0 becomes 500. The frame's two edges must differ, as their distance is
    // the divisor.
    return (x - spriteLeft) / (spriteRight - spriteLeft) * pixWidth + getLeft();
}

double Window::spriteToScreenY(double y) {
    return (y - spriteTop) / (spriteBottom - spriteTop) * pixHeight + getTop();
}

double Window::spriteToScreenWidth(double w) {
    // A length needs the scale alone, without the frame's origin or the window's position.
    return w / (spriteRight - spriteLeft) * pixWidth;
}

double Window::spriteToScreenHeight(double h) {
    return h / (spriteBottom - spriteTop) * pixHeight;
}

double Window::screenToSpriteX(double x) {
    // The inverse of spriteToScreenX(); the window's width must not be zero.
    return spriteLeft + (x - getLeft()) * (spriteRight - spriteLeft) / pixWidth;
}

double Window::screenToSpriteY(double y) {
    return spriteTop + (y - getTop()) * (spriteBottom - spriteTop) / pixHeight;
}

double Window::screenToSpriteDist(double d) {
    // Uses the horizontal scale, so the result fits vertical distances just when both axes are
    // scaled alike.
    return (spriteRight - spriteLeft) / pixWidth * d;
}

Vector2d Window::getMouseSpritePos() {
    Manager* manager = Manager::instance();
    return Vector2d(screenToSpriteX(manager->getMouseX()), screenToSpriteY(manager->getMouseY()));
}

// --- Opacity, tooltip, font, alignment flags

void Window::setOpacitySelf(double x) {
    // This is the lasting factor that calcOpacity() multiplies with the parent's opacity.
    opacitySelf = std::clamp(x, 0.0, 1.0);
}
double Window::getOpacitySelf() {
    return opacitySelf;
}
void Window::setOpacity(double x) {
    // Holds until the next updateSelf(), which computes the opacity afresh; use setOpacitySelf()
    // for a lasting change.
    opacity = std::clamp(x, 0.0, 1.0);
}
double Window::getOpacity() {
    return opacity;
}

void Window::startTooltipTimer() {
    tooltipTiming = true;
}

void Window::resetTooltipTimer() {
    tooltipTiming = false;
    tooltipTime = 0;
}

void Window::updateTooltip() {
    if (tooltipOn && tooltipTiming) {
        tooltipTime += Timer::staticDeltaT;
        if (tooltipTime > kTooltipDelay) {
            // The mouse position is taken once, as the delay runs out, so the tooltip stays put
            // while the pointer moves on.
            if (!tooltipShowing) {
                tooltipPosX = mouseVirtX;
                tooltipPosY = mouseVirtY;
            }
            tooltipShowing = true;
            return;
        }
    }
    // Reached while the delay is running, after the timer was reset and when the tooltip is
    // switched off, so it disappears at the next update.
    tooltipShowing = false;
}

void Window::drawTooltip() {}

void Window::setTooltip(bool on, const std::string& text) {
    tooltipOn = on;
    tooltipText = text;
}

Font* Window::getFont() {
    return font;
}
void Window::setFont(Font* f) {
    font = f;
}
void Window::setFont(int number) {
    font = Fonts::instance()->getFont(number);
}
void Window::setUseVirtCoordPos(bool x, bool y) {
    useVirtPosX = x;
    useVirtPosY = y;
}
void Window::setUseVirtCoordDim(bool width, bool height) {
    useVirtWidth = width;
    useVirtHeight = height;
}
void Window::setAlign(int h, int v) {
    halign = h;
    valign = v;
}
int Window::getHalign() {
    return halign;
}
int Window::getValign() {
    return valign;
}
void Window::setMouseMoveToTop(bool on) {
    mouseMoveToTop = on;
}

// --- Children, transition, update and draw

void Window::addWindow(Window* child) {
    // Does not look whether the child is already listed here or under another parent; remove it
    // there first.
    addToTop(child);
    child->setParent(this);
}

void Window::removeWindow(Window* child) {
    children.remove(child);
    // A queued request must go too, or the queue would keep a pointer to a window that may be
    // deleted before it is processed.
    toTopQueue.remove(child);
    if (child) {
        child->setParent(nullptr);
    }
}

void Window::moveChildToTopMes(Window* child) {
    // Queued because a child may ask for this during its own update; the order changes after the
    // walk over the children has ended.
    toTopQueue.push_back(child);
}

void Window::moveChildToTopMes(const std::string& childName) {
    // An unknown name queues a null pointer, which moveChildToTop() ignores.
    toTopQueue.push_back(getChild(childName));
}

void Window::processChildToTopMes() {
    while (!toTopQueue.empty()) {
        Window* child = toTopQueue.front();
        // Taken in the order of asking, so among normal children the last one asked for ends up in
        // front.
        toTopQueue.pop_front();
        moveChildToTop(child);
    }
}

void Window::setTransition(Transition* t) {
    // Setting the same transition again must not delete it and then keep the dangling pointer.
    if (t == transition) {
        return;
    }
    // A transition replaced while playing gets no finish() and no transitionFinished() call, so
    // the window keeps the visibility it has; its destructor may still pass on the next
    // transition.
    delete transition;
    transition = t;
    if (t) {
        t->setWindow(this);
    }
}

Transition* Window::getTransition() {
    return transition;
}

void Window::drawBetweenWindowAndTransition() {}

void Window::update() {
    // Recorded before anything can change them in this frame, and for hidden windows too. A window
    // shown later in the frame is not drawn until it has had an update of its own, and one
    // activated later gets no callback messages yet.
    activeAtFrameStart = active;
    visibleAtFrameStart = visible;
    if (!visible) {
        return;
    }
    // The window goes first because its children read its position, size and opacity; reordering
    // waits until they are done.
    updateSelf();
    updateChildren();
    processChildToTopMes();
}

void Window::draw() {
    if (!visible || !visibleAtFrameStart) {
        return;
    }
    walkChildren(false, [](Window* child) {
        if (child->visible && child->visibleAtFrameStart) {
            child->draw();
        }
    });
    drawBetweenWindowAndTransition();
    if (fillOutside) {
        int screenW = Manager::instance()->getWidth();
        int screenH = Manager::instance()->getHeight();
        if (pixWidth < screenW || pixHeight < screenH) {
            double r = Manager::getDefaultBackR(), g = Manager::getDefaultBackG(),
                   b = Manager::getDefaultBackB();
            int left = getLeft(), top = getTop(), right = getRight(), bottom = getBottom();
            Shapes* shapes = Shapes::instance();
            // The strips above and below span the whole screen, while those at the sides cover
            // just the window's height. The corners are thus painted once, which matters when the
            // opacity is below 1.
            shapes->drawFillRect(0, 0, screenW, top, r, g, b, opacity);
            shapes->drawFillRect(0, bottom, screenW, screenH, r, g, b, opacity);
            shapes->drawFillRect(0, top, left, bottom, r, g, b, opacity);
            shapes->drawFillRect(right, top, screenW, bottom, r, g, b, opacity);
        }
    }
    if (transition) {
        // Drawn last so that a colour fade covers the children and the strips as well.
        transition->drawOnTop();
    }
}

// --- Pointer messages

Window* Window::childUnder(int x, int y) {
    // The list runs from front to back, so where children overlap the first match is the one in
    // front.
    for (Window* child : children) {
        if (child->contains(x, y)) {
            return child;
        }
    }
    return nullptr;
}

void Window::pointerOver(Window* under, int x, int y, int b) {
    // Enter goes to the new child before exit goes to the others. The mouseIn flag keeps a child
    // from being told twice, and a null window makes all children lose the pointer.
    if (under && !under->mouseIn) {
        under->messageMouseEnter(x, y, b);
    }
    walkChildren(true, [&](Window* child) {
        if (child != under && child->mouseIn) {
            child->messageMouseExit(x, y, b);
        }
    });
}

bool Window::releaseIfIgnoringChildren(int b) {
    if (!getMouseIgnoreChildren()) {
        return false;
    }
    // No child contains this point, so pressed children get a release outside themselves and none
    // mistakes it for a click or a drop.
    releaseIterate(kNowhere, kNowhere, b);
    return true;
}

void Window::endPress(int x, int y, int b) {
    // Cleared before the children hear of it, so a handler that asks this window already finds the
    // press ended.
    mouseDownIn = false;
    mouseDownTime = 0;
    releaseIterate(pixParToCurX(x), pixParToCurY(y), b);
}

void Window::messageMouseMove(int x, int y, int b, bool moved) {
    int cx = pixParToCurX(x), cy = pixParToCurY(y);
    // Stored before the early return, so the mouse position stays current while the children are
    // being ignored.
    mouseVirtX = curPixToVirtX(cx);
    mouseVirtY = curPixToVirtY(cy);
    if (releaseIfIgnoringChildren(b)) {
        return;
    }
    Window* under = childUnder(cx, cy);
    if (under) {
        under->messageMouseMove(cx, cy, b, moved);
    }
    pointerOver(under, cx, cy, b);
}

void Window::messageMouseDrag(int x, int y, int b, bool moved) {
    int cx = pixParToCurX(x), cy = pixParToCurY(y);
    mouseVirtX = curPixToVirtX(cx);
    mouseVirtY = curPixToVirtY(cy);
    if (releaseIfIgnoringChildren(b)) {
        return;
    }
    walkChildren(true, [&](Window* child) {
        // A drag belongs to the child that was pressed, even after the pointer has left it,
        // whereas enter and exit below follow the pointer.
        if (child->isMouseDownIn()) {
            child->messageMouseDrag(cx, cy, b, moved);
        }
    });
    pointerOver(childUnder(cx, cy), cx, cy, b);
}

void Window::messageMouseEnter(int, int, int b) {
    mouseIn = true;
    if (b == 0) {
        startTooltipTimer();
    }
}

void Window::messageMouseExit(int x, int y, int b) {
    mouseIn = false;
    resetTooltipTimer();
    if (releaseIfIgnoringChildren(b)) {
        return;
    }
    // Passes the exit down, so nested windows the pointer was in do not keep their mouseIn flag
    // and tooltip timer.
    pointerOver(nullptr, pixParToCurX(x), pixParToCurY(y), b);
}

void Window::messageMousePressed(int x, int y, int b) {
    mouseDownIn = true;
    mouseDownTime = 0;
    resetTooltipTimer();
    if (releaseIfIgnoringChildren(b)) {
        return;
    }
    int cx = pixParToCurX(x), cy = pixParToCurY(y);
    Window* pressed = nullptr;
    walkChildren(true, [&](Window* child) {
        // One child at most takes the press and becomes active; the others are deactivated. A
        // press that hits no child deactivates them all, apart from those that are always active.
        if (!pressed && child->contains(cx, cy)) {
            pressed = child;
            child->messageMousePressed(cx, cy, b);
            child->setActive(true);
        } else {
            child->setActive(false);
        }
    });
    // Left until the walk is over, because it reorders the list being walked.
    if (pressed && pressed->mouseMoveToTop) {
        moveChildToTop(pressed);
    }
}

void Window::messageMouseReleased(int x, int y, int b) {
    endPress(x, y, b);
}

void Window::messageMouseReleasedOut(int x, int y, int b) {
    endPress(x, y, b);
}

void Window::releaseIterate(int x, int y, int b) {
    bool taken = false;
    // Works on a copy, so handlers may reorder, add or remove children. The windows themselves
    // must stay alive until both loops are done.
    std::list<Window*> frontFirst = children;
    for (Window* child : frontFirst) {
        if (!child->contains(x, y)) {
            continue;
        }
        if (child->isMouseDownIn()) {
            // The front child under the pointer gets the release if the press began in it,
            // otherwise a drop. Pressed children behind it hear that the release was outside,
            // because the front one hides them.
            if (!taken) {
                child->messageMouseReleased(x, y, b);
            } else {
                child->messageMouseReleasedOut(x, y, b);
            }
        } else if (!taken) {
            child->messageMouseDrop(x, y, b);
        }
        taken = true;
    }
    // Catches pressed children the pointer has left, or which stopped containing it because they
    // were hidden or began a transition. Those handled above have cleared their flag in endPress()
    // and are skipped.
    for (Window* child : frontFirst) {
        if (child->isMouseDownIn()) {
            child->messageMouseReleasedOut(x, y, b);
        }
    }
}

void Window::messageMouseDrop(int x, int y, int b) {
    startTooltipTimer();
    int cx = pixParToCurX(x), cy = pixParToCurY(y);
    if (Window* under = childUnder(cx, cy)) {
        under->messageMouseDrop(cx, cy, b);
    }
}

void Window::messageActivate() {}
void Window::messageDeactivate() {}
void Window::messageBecomeVisible() {}
void Window::messageBecomeInvisible() {}

void Window::messageCallback(DEvent& event) {
    walkChildren(true, [&](Window* child) {
        // Judging by the state at the start of the frame keeps an event that activates a window
        // from also being delivered to it.
        if (child->activeAtFrameStart && child->isVisible() && !child->getTransition()) {
            child->messageCallback(event);
        }
    });
}

bool Window::getMouseIgnoreChildren() {
    return false;
}

bool Window::isMouseDownIn() {
    return mouseDownIn;
}

// --- Flags and names

void Window::setActive(bool flag) {
    if (flag && !active) {
        messageActivate();
    } else if (!flag && active) {
        // A window that is always active gets no deactivation message and keeps its flag, yet its
        // children are still deactivated. Activation, in contrast, is not passed down.
        if (!alwaysActive) {
            messageDeactivate();
        }
        walkChildren(false, [](Window* child) { child->setActive(false); });
    }
    if (flag || !alwaysActive) {
        active = flag;
    }
}

bool Window::isActive() {
    return active;
}

void Window::setVisible(bool flag) {
    if (flag && !visible) {
        // The hooks run just on a real change and before the flag is set, so isVisible() still
        // gives the old state inside them.
        messageBecomeVisible();
    } else if (!flag && visible) {
        messageBecomeInvisible();
    }
    visible = flag;
}

bool Window::isVisible() {
    return visible;
}
void Window::setAlwaysOnTop(bool flag) {
    alwaysOnTop = flag;
}
bool Window::isAlwaysOnTop() {
    return alwaysOnTop;
}

void Window::setAlwaysActive(bool flag) {
    // Set before setActive(), which would otherwise refuse to deactivate a window that is no
    // longer meant to stay active.
    alwaysActive = flag;
    setActive(flag);
}

bool Window::isAlwaysActive() {
    return alwaysActive;
}
void Window::setName(const std::string& n) {
    name = n;
}
std::string Window::getName() {
    return name;
}

Window* Window::getChild(const std::string& childName) {
    for (Window* child : children) {
        // Names need not be unique; of several children with the same name, the one furthest in
        // front is found.
        if (child->name == childName) {
            return child;
        }
    }
    return nullptr;
}

bool Window::setChildVisible(const std::string& childName, bool flag) {
    Window* child = getChild(childName);
    if (!child) {
        return false;
    }
    child->setVisible(flag);
    return true;
}

void Window::calcAlignCoord() {
    // Offsets and sizes are brought in step before the placement below, because centred and
    // far-side positions are computed from the size in both forms.
    keepInStep(*this, useVirtPosX, virtAlPosX, pixAlPosX, &Window::virtToPixX, &Window::pixToVirtX);
    keepInStep(*this, useVirtWidth, virtWidth, pixWidth, &Window::virtToPixWidth, &Window::pixToVirtWidth);
    keepInStep(*this, useVirtPosY, virtAlPosY, pixAlPosY, &Window::virtToPixY, &Window::pixToVirtY);
    keepInStep(*this, useVirtHeight, virtHeight, pixHeight, &Window::virtToPixHeight,
               &Window::pixToVirtHeight);
    placeOnAxis(halign, ALIGN_LEFT, ALIGN_RIGHT,
                {virtPosX, pixPosX, virtWidth, pixWidth, parentPixWidth, virtAlPosX, pixAlPosX});
    placeOnAxis(valign, ALIGN_TOP, ALIGN_BOTTOM,
                {virtPosY, pixPosY, virtHeight, pixHeight, parentPixHeight, virtAlPosY, pixAlPosY});
}

void Window::calcOpacity() {
    // The parent's value already contains its own ancestors' opacity, so factors multiply down the
    // tree: 0.5 inside 0.5 is shown at 0.25.
    opacity = std::clamp(parentOpacity * opacitySelf, 0.0, 1.0);
}

void Window::calcMessage() {}

} // namespace ZGUI
