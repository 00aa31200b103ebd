#pragma once

#include "Shape.h"

namespace ZGUI {

// An axis-aligned collision rectangle: extents x1 (left), y1 (top), x2, y2
// relative to its centre. Turning snaps to the nearest quarter turn; the
// absolute extents are world coordinates (copies of the local ones until the
// first computeAbs).
class AARect : public Shape {
public:
    AARect(Vector2d localPos, double x1, double y1, double x2, double y2);

    void setLocalSize(double x1, double y1, double x2, double y2);
    void setLocalX1(double v) { localX1 = v; }
    void setLocalY1(double v) { localY1 = v; }
    void setLocalX2(double v) { localX2 = v; }
    void setLocalY2(double v) { localY2 = v; }
    double getLocalX1() const { return localX1; }
    double getLocalY1() const { return localY1; }
    double getLocalX2() const { return localX2; }
    double getLocalY2() const { return localY2; }
    double getAbsX1() const { return absX1; }
    double getAbsY1() const { return absY1; }
    double getAbsX2() const { return absX2; }
    double getAbsY2() const { return absY2; }

    void computeAbs() override;
    using Shape::intersect;
    bool intersect(Circle* other) override;
    // Rectangles sharing only an edge or a corner intersect.
    bool intersect(AARect* other) override;
    // Decided as two rotated rectangles, this one at angle 0.
    bool intersect(RotRect* other) override;
    void draw(Window* window, bool fill, double r, double g, double b, double a) override;

private:
    double localX1, localY1, localX2, localY2;
    double absX1, absY1, absX2, absY2;
};

} // namespace ZGUI
