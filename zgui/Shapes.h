#pragma once

#include <memory>

class KGraphic;

namespace ZGUI {

// Primitive drawing: lines, rectangles and circles in one colour, through one
// picture of the platform layer that has no texture of its own. Coordinates
// are window pixels (origin top left, y down); colours are r, g, b, a in 0..1.
// Like every drawing call, each shape is queued for the frame being built.
class Shapes {
public:
    // The singleton, made on first use; deleteInstance() ends it.
    static Shapes* instance();
    static void deleteInstance();

    // A line one pixel wide from (x1, y1) to (x2, y2). A horizontal line is
    // drawn one pixel lower and one pixel longer to the right, a vertical one
    // one pixel longer downward, so that it covers whole pixels.
    void drawLine(double x1, double y1, double x2, double y2, double r, double g, double b, double a);
    // Fills the rectangle (x1, y1)-(x2, y2).
    void drawFillRect(double x1, double y1, double x2, double y2, double r, double g, double b, double a);
    // The outline of the rectangle as four lines; the top and bottom ones end
    // at x2 - 1 (before the line rule above).
    void drawRectEdge(double x1, double y1, double x2, double y2, double r, double g, double b, double a);
    // Fills the circle about (x, y); nothing when the radius is not above 0.
    void drawFillCircle(double x, double y, double radius, double r, double g, double b, double a);
    // The outline of the circle as a ring of short lines; nothing when the
    // radius is not above 0.
    void drawCircleEdge(double x, double y, double radius, double r, double g, double b, double a);
    // Hands one pixel to the platform picture, which draws no single pixels on
    // this platform: nothing appears.
    void plotPixel(float x, float y, float r, float g, float b, float a);

private:
    Shapes();
    ~Shapes();
    Shapes(const Shapes&) = delete;
    Shapes& operator=(const Shapes&) = delete;

    // Sides of the polygon that stands for a circle of this radius: an even
    // number, more for bigger circles.
    static int circleSides(double radius);

    static Shapes* pinstance_;
    std::unique_ptr<KGraphic> graphic_;
};

} // namespace ZGUI
