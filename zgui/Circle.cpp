/*
 * Tests a circle for overlap with other shapes and draws it. The tests read absolute positions and
 * absRadius, which computeAbs derives from the local radius and the scale, so a new local radius
 * has no effect until computeAbs runs again. The turned rectangle is reduced to the upright case,
 * and both end in hitsBox. Both draws convert to screen units and share drawAt.
 */
#include "Circle.h"

#include "AARect.h"
#include "RotRect.h"
#include "Shapes.h"
#include "SpriteToScreen.h"
#include "Window.h"
#include "ZGUIMath.h"

#include <cmath>

namespace ZGUI {

Circle::Circle(Vector2d localPos, double radius) : Shape(localPos), localRadius(radius), absRadius(radius) {
    shapeType = TYPE_CIRCLE;
}

void Circle::computeAbs() {
    absRadius = localRadius * scale;
    Shape::computeAbs();
}

bool Circle::intersect(Circle* other) {
    Vector2d d = other->absPos - absPos;
    return std::sqrt(d.getX() * d.getX() + d.getY() * d.getY()) < absRadius + other->absRadius;
}

bool Circle::intersect(AARect* other) {
    return hitsBox(absPos, other->getAbsX1(), other->getAbsY1(), other->getAbsX2(), other->getAbsY2());
}

bool Circle::intersect(RotRect* other) {
    // The centre turned back about the rectangle's centre, into its unturned frame.
    Vector2d p = other->getAbsPos();
    Vector2d c = absPos - p;
    if (other->getAbsAngle() != 0) {
        c.rotatePoint(-other->getAbsAngle());
    }
    c += p;
    double hw = other->getAbsHalfWidth(), hh = other->getAbsHalfHeight();
    return hitsBox(c, p.getX() - hw, p.getY() - hh, p.getX() + hw, p.getY() + hh);
}

bool Circle::hitsBox(Vector2d c, double x1, double y1, double x2, double y2) const {
    double cx = c.getX(), cy = c.getY(), r = absRadius;
    // With the centre level with the box only the horizontal reach counts. For a box 0..10 on both
    // axes, centre (12, 5) and radius 2, 12 - 2 <= 10 holds, so touching the side is a hit.
    if (y1 < cy && cy < y2) {
        return !(cx + r < x1) && cx - r <= x2;
    }
    if (x1 < cx && cx < x2) {
        return !(cy + r < y1) && cy - r <= y2;
    }
    // For a centre beyond both spans this picks the nearest corner. With the box 0..10, centre
    // (13, 14) and radius 5 the corner is (10, 10), and 9 + 16 < 25 fails, so touching a corner is
    // a miss.
    double cornerX = cx > x2 ? x2 : x1;
    double cornerY = cy < y1 ? y1 : y2;
    double dx = cornerX - cx, dy = cornerY - cy;
    return dx * dx + dy * dy < r * r;
}

void Circle::draw(Window* window, bool fill, double r, double g, double b, double a) {
    drawAt(window->spriteToScreenX(absPos.getX()), window->spriteToScreenY(absPos.getY()),
           window->spriteToScreenWidth(absRadius), fill, r, g, b, a);
}

void Circle::draw(SpriteToScreen* map, bool fill, double r, double g, double b, double a) {
    drawAt(map->spriteToScreenX(absPos.getX()), map->spriteToScreenY(absPos.getY()),
           map->spriteToScreenWidth(absRadius), fill, r, g, b, a);
}

void Circle::drawAt(double x, double y, double radius, bool fill, double r, double g, double b, double a) {
    int px = roundToInt(x), py = roundToInt(y), pr = roundToInt(radius);
    if (fill) {
        Shapes::instance()->drawFillCircle(px, py, pr, r, g, b, a);
    } else {
        Shapes::instance()->drawCircleEdge(px, py, pr, r, g, b, a);
    }
}

} // namespace ZGUI
