#pragma once

#include "Shape.h"

namespace ZGUI {

// A collision circle; its absolute radius is the local radius times the scale.
// Every pair with a circle is decided here.
class Circle : public Shape {
public:
    Circle(Vector2d localPos, double radius);

    void setLocalRadius(double radius) { localRadius = radius; }
    double getLocalRadius() const { return localRadius; }
    double getAbsRadius() const { return absRadius; }

    void computeAbs() override;
    using Shape::intersect;
    // Circles exactly touching do not intersect.
    bool intersect(Circle* other) override;
    // A circle touching a side intersects; one touching only a corner does not.
    bool intersect(AARect* other) override;
    // The same rule in the rectangle's own frame.
    bool intersect(RotRect* other) override;
    void draw(Window* window, bool fill, double r, double g, double b, double a) override;
    void draw(SpriteToScreen* map, bool fill, double r, double g, double b, double a) override;

private:
    // The side and corner rule against the box (x1, y1)-(x2, y2), about the centre c.
    bool hitsBox(Vector2d c, double x1, double y1, double x2, double y2) const;
    void drawAt(double x, double y, double radius, bool fill, double r, double g, double b, double a);

    double localRadius;
    double absRadius;
};

} // namespace ZGUI
