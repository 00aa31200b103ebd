#pragma once

#include "Shape.h"

namespace ZGUI {

// A collision rectangle turned by its own local angle plus the shape's angle,
// kept as half sizes about its centre. Its absolute half size is (0, 0) and
// its absolute angle 0 until the first computeAbs.
class RotRect : public Shape {
public:
    RotRect(Vector2d localPos, double width, double height, double localAngle);

    void setSize(double width, double height);
    double getWidth() const { return halfSize.getX() * 2; }
    double getHeight() const { return halfSize.getY() * 2; }
    // Stored and returned as given, not wrapped.
    void setLocalAngle(double degrees) { localAngle = degrees; }
    double getLocalAngle() const { return localAngle; }
    double getAbsAngle() const { return absAngle; }
    double getAbsWidth() const { return absHalfSize.getX() * 2; }
    double getAbsHeight() const { return absHalfSize.getY() * 2; }
    double getAbsHalfWidth() const { return absHalfSize.getX(); }
    double getAbsHalfHeight() const { return absHalfSize.getY(); }

    void computeAbs() override;
    using Shape::intersect;
    bool intersect(Circle* other) override;
    // Decided as two rotated rectangles, the other at angle 0.
    bool intersect(AARect* other) override;
    // Rectangles that only touch intersect.
    bool intersect(RotRect* other) override;
    // Always the outline, whatever `fill` says.
    void draw(Window* window, bool fill, double r, double g, double b, double a) override;

private:
    // A rectangle in the world: centre, half sizes and angle.
    struct Box {
        Vector2d centre;
        double halfWidth, halfHeight;
        double angle;
        // Its unit edge directions.
        void axes(Vector2d& ux, Vector2d& uy) const;
        // Half the length of its shadow on a unit axis, given its edge directions.
        double reach(const Vector2d& ux, const Vector2d& uy, const Vector2d& axis) const;
    };
    Box absBox() const;
    // True when the boxes overlap or touch.
    static bool overlap(const Box& a, const Box& b);

    Vector2d halfSize;
    Vector2d absHalfSize;
    double localAngle;
    double absAngle = 0;
};

} // namespace ZGUI
