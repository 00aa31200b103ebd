/*
 * Draws lines, rectangles and circles by passing them to a single picture object, converting the
 * double coordinates to float on the way. Circles become polygons whose corners come from rimPoint
 * and whose side count comes from circleSides, so an outline and a filled disc of equal radius
 * share the same corners. The picture lives as long as the singleton, and calling instance() after
 * deleteInstance() builds a new one.
 */
#include "Shapes.h"

#include "KGraphicHost.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <cmath>

namespace ZGUI {

namespace {

// About one side per this many pixels of circumference.
constexpr double kPixelsPerCircleSide = 6;
constexpr int kMinCircleSides = 12;
constexpr int kMaxCircleSides = 72;

struct Point {
    float x, y;
};

// Corner i of the polygon of that many sides standing for the circle.
Point rimPoint(double x, double y, double radius, int i, int sides) {
    double angle = 2 * D_PI * i / sides;
    // The sine is subtracted because y grows downward, so the corners run counter-clockwise on the
    // screen from the rightmost point.
    return {float(x + radius * std::cos(angle)), float(y - radius * std::sin(angle))};
}

} // namespace

Shapes* Shapes::pinstance_ = nullptr;

Shapes* Shapes::instance() {
    if (!pinstance_) {
        pinstance_ = new Shapes();
    }
    return pinstance_;
}

void Shapes::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

Shapes::Shapes() : graphic_(std::make_unique<KGraphicHost>()) {}

// Defined here because the header only forward-declares KGraphic, and unique_ptr needs the
// complete type to delete it.
Shapes::~Shapes() = default;

void Shapes::drawLine(double x1, double y1, double x2, double y2, double r, double g, double b, double a) {
    // The right or lower end is the one moved, whichever order the ends came in: (10, 5)-(20, 5)
    // is drawn as (10, 6)-(21, 6). Two equal points take this branch too and give a line one pixel
    // long.
    if (y1 == y2) {
        y1 += 1;
        y2 += 1;
        (x2 >= x1 ? x2 : x1) += 1;
    } else if (x1 == x2) {
        (y2 >= y1 ? y2 : y1) += 1;
    }
    graphic_->drawLine(float(x1), float(y1), float(x2), float(y2), float(r), float(g), float(b), float(a));
}

void Shapes::drawFillRect(double x1, double y1, double x2, double y2, double r, double g, double b,
                          double a) {
    graphic_->drawRect(float(x1), float(y1), float(x2), float(y2), float(r), float(g), float(b), float(a));
}

void Shapes::drawRectEdge(double x1, double y1, double x2, double y2, double r, double g, double b,
                          double a) {
    // Ending at x2 - 1 makes up for the pixel drawLine adds: with x2 = 20 the line is passed as
    // ending at 19 and is drawn to 20.
    drawLine(x1, y1, x2 - 1, y1, r, g, b, a);
    drawLine(x1, y2, x2 - 1, y2, r, g, b, a);
    drawLine(x1, y1, x1, y2, r, g, b, a);
    drawLine(x2, y1, x2, y2, r, g, b, a);
}

int Shapes::circleSides(double radius) {
    // Doubling after the rounding keeps the count even, and both limits are even as well; the
    // filled circle depends on that, since it uses up two sides per quad. Radius 50 gives 26.2,
    // rounded up to 27, so 54 sides; radius 10 gives 12, and radius 100 gives 106, cut to 72.
    int sides = 2 * int(std::ceil(radius * D_PI / kPixelsPerCircleSide));
    return std::clamp(sides, kMinCircleSides, kMaxCircleSides);
}

void Shapes::drawFillCircle(double x, double y, double radius, double r, double g, double b, double a) {
    // Written as a negated test so that a NaN radius is turned away too.
    if (!(radius > 0)) {
        return;
    }
    // Quads of the centre and three neighbouring rim points: two sides each.
    int sides = circleSides(radius);
    // In the last quad i + 2 equals sides, a full turn, which brings p3 back to the first corner
    // and closes the disc.
    for (int i = 0; i < sides; i += 2) {
        Point p1 = rimPoint(x, y, radius, i, sides), p2 = rimPoint(x, y, radius, i + 1, sides),
              p3 = rimPoint(x, y, radius, i + 2, sides);
        graphic_->drawArbitraryQuad(float(x), float(y), p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, float(r),
                                    float(g), float(b), float(a));
    }
}

void Shapes::drawCircleEdge(double x, double y, double radius, double r, double g, double b, double a) {
    if (!(radius > 0)) {
        return;
    }
    int sides = circleSides(radius);
    for (int i = 0; i < sides; ++i) {
        Point from = rimPoint(x, y, radius, i, sides), to = rimPoint(x, y, radius, i + 1, sides);
        graphic_->drawLine(from.x, from.y, to.x, to.y, float(r), float(g), float(b), float(a));
    }
}

void Shapes::plotPixel(float x, float y, float r, float g, float b, float a) {
    graphic_->plotPixel(x, y, r, g, b, a);
}

} // namespace ZGUI
