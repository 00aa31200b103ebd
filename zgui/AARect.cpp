/*
 * Keeps a rectangle's world extents and tests and draws it with them. computeAbs() turns the local
 * extents, then flips, scales and moves them; a new local size, angle or flip shows in the
 * absolute extents only after it has run.
 */
#include "AARect.h"

#include "Circle.h"
#include "RotRect.h"
#include "Shapes.h"
#include "Window.h"
#include "ZGUIMath.h"

namespace ZGUI {

namespace {

// Mirrors the span low..high about 0, keeping low the smaller end.
void mirror(double& low, double& high) {
    // Saved because low is overwritten first: -1..3 becomes -3..1.
    const double oldLow = low;
    low = -high;
    high = -oldLow;
}

} // namespace

AARect::AARect(Vector2d localPos, double x1, double y1, double x2, double y2)
    : Shape(localPos), localX1(x1), localY1(y1), localX2(x2), localY2(y2), absX1(x1), absY1(y1), absX2(x2),
      absY2(y2) {
    shapeType = TYPE_AARECT;
}

void AARect::setLocalSize(double x1, double y1, double x2, double y2) {
    localX1 = x1;
    localY1 = y1;
    localX2 = x2;
    localY2 = y2;
}

void AARect::computeAbs() {
    double lx1 = localX1, ly1 = localY1, lx2 = localX2, ly2 = localY2;
    double x1 = lx1, y1 = ly1, x2 = lx2, y2 = ly2;
    // The quarter turn nearest to the angle (already in [0, 360)).
    if (angle > 45 && angle <= 135) {
        // Extents are swapped and negated so that the smaller stays first: -1, -2, 3, 4 becomes
        // -2, -3, 4, 1.
        x1 = ly1;
        y1 = -lx2;
        x2 = ly2;
        y2 = -lx1;
    } else if (angle > 135 && angle <= 225) {
        x1 = -lx2;
        y1 = -ly2;
        x2 = -lx1;
        y2 = -ly1;
    } else if (angle > 225 && angle <= 315) {
        x1 = -ly2;
        y1 = lx1;
        x2 = -ly1;
        y2 = lx2;
    }
    if (flipX) {
        mirror(x1, x2);
    }
    if (flipY) {
        mirror(y1, y2);
    }
    Shape::computeAbs();
    // Scaling is about the centre, before the move: x1 -3 with scale 2 and absPos x 10 gives 4.
    absX1 = x1 * scale + absPos.getX();
    absY1 = y1 * scale + absPos.getY();
    absX2 = x2 * scale + absPos.getX();
    absY2 = y2 * scale + absPos.getY();
}

bool AARect::intersect(Circle* other) {
    return other->intersect(this);
}

bool AARect::intersect(AARect* other) {
    // They are apart when one ends before the other begins on either axis, which relies on ordered
    // extents.
    return !(absY2 < other->absY1 || other->absY2 < absY1 || absX2 < other->absX1 || other->absX2 < absX1);
}

bool AARect::intersect(RotRect* other) {
    return other->intersect(this);
}

void AARect::draw(Window* window, bool fill, double r, double g, double b, double a) {
    int x1 = roundToInt(window->spriteToScreenX(absX1)), y1 = roundToInt(window->spriteToScreenY(absY1));
    int x2 = roundToInt(window->spriteToScreenX(absX2)), y2 = roundToInt(window->spriteToScreenY(absY2));
    if (fill) {
        Shapes::instance()->drawFillRect(x1, y1, x2, y2, r, g, b, a);
    } else {
        Shapes::instance()->drawRectEdge(x1, y1, x2, y2, r, g, b, a);
    }
}

} // namespace ZGUI
