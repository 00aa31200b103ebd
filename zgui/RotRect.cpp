/*
 * Tests a turned rectangle against other shapes and draws its outline. computeAbs derives the
 * absolute half size and angle that the tests and draw rely on, so a new size or local angle takes
 * effect only after it runs. Tests against rectangles turn both sides into a Box and share
 * overlap, while a test against a circle is handed to the circle.
 */
#include "RotRect.h"

#include "AARect.h"
#include "Circle.h"
#include "Shapes.h"
#include "Window.h"
#include "ZGUIMath.h"

#include <cmath>

namespace ZGUI {

namespace {

// Relative slack for rounding when rectangles only touch.
constexpr double kTouchTolerance = 1e-9;

} // namespace

RotRect::RotRect(Vector2d localPos, double width, double height, double localAngle)
    : Shape(localPos), halfSize(width * 0.5, height * 0.5), localAngle(localAngle) {
    shapeType = TYPE_ROTRECT;
}

void RotRect::setSize(double width, double height) {
    halfSize = Vector2d(width * 0.5, height * 0.5);
}

void RotRect::computeAbs() {
    absHalfSize = halfSize * scale;
    Shape::computeAbs();
    // The sum is not wrapped: 350 and 30 give 380.
    absAngle = localAngle + angle;
}

bool RotRect::intersect(Circle* other) {
    return other->intersect(this);
}

bool RotRect::intersect(AARect* other) {
    // Edges at 10 and 30 give centre 20 and half width 10.
    Box box{Vector2d((other->getAbsX1() + other->getAbsX2()) * 0.5,
                     (other->getAbsY1() + other->getAbsY2()) * 0.5),
            (other->getAbsX2() - other->getAbsX1()) * 0.5, (other->getAbsY2() - other->getAbsY1()) * 0.5, 0};
    return overlap(absBox(), box);
}

bool RotRect::intersect(RotRect* other) {
    return overlap(absBox(), other->absBox());
}

RotRect::Box RotRect::absBox() const {
    return {absPos, absHalfSize.getX(), absHalfSize.getY(), absAngle};
}

bool RotRect::overlap(const Box& a, const Box& b) {
    // Separating axes: the rectangles are apart exactly when their shadows on
    // one of the four edge directions leave a gap. A gap within rounding of
    // their size counts as touching, and touching rectangles intersect.
    Vector2d axes[4];
    a.axes(axes[0], axes[1]);
    b.axes(axes[2], axes[3]);
    Vector2d d = b.centre - a.centre;
    for (const Vector2d& axis : axes) {
        // Two unturned boxes with half widths 10 and 5 reach 15 together along x. Centres 15 apart
        // touch; at 16 a gap of 1 remains and proves them apart.
        double reach = a.reach(axes[0], axes[1], axis) + b.reach(axes[2], axes[3], axis);
        // The slack grows with the reach, so large rectangles get as much relative room for
        // rounding as small ones; a reach of 15 allows a gap of 1.5e-8.
        if (std::abs(d.getX() * axis.getX() + d.getY() * axis.getY()) - reach > kTouchTolerance * reach) {
            return false;
        }
    }
    return true;
}

void RotRect::Box::axes(Vector2d& ux, Vector2d& uy) const {
    double c = cosDeg(angle), s = sinDeg(angle);
    ux = Vector2d(c, -s); // the x axis turned counter-clockwise on the y-down screen
    uy = Vector2d(s, c);
}

double RotRect::Box::reach(const Vector2d& ux, const Vector2d& uy, const Vector2d& axis) const {
    // Each term is made positive on its own, otherwise opposite signs would cancel and shorten the
    // shadow. A box of half sizes 10 and 5 turned by 90 degrees has edge directions (0, -1) and
    // (1, 0), so its reach along x is 5.
    return std::abs(halfWidth * (ux.getX() * axis.getX() + ux.getY() * axis.getY())) +
           std::abs(halfHeight * (uy.getX() * axis.getX() + uy.getY() * axis.getY()));
}

void RotRect::draw(Window* window, bool, double r, double g, double b, double a) {
    double hw = absHalfSize.getX(), hh = absHalfSize.getY();
    // The corners run around the rectangle, so neighbours in the array share an edge and the last
    // one joins the first.
    const Vector2d offsets[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    int xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        Vector2d corner = offsets[i];
        // Turned while still relative to the centre; adding absPos first would swing the rectangle
        // around the world origin.
        corner.rotatePoint(absAngle);
        corner += absPos;
        xs[i] = roundToInt(window->spriteToScreenX(corner.getX()));
        ys[i] = roundToInt(window->spriteToScreenY(corner.getY()));
    }
    Shapes* shapes = Shapes::instance();
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        shapes->drawLine(xs[i], ys[i], xs[j], ys[j], r, g, b, a);
    }
}

} // namespace ZGUI
