#pragma once

#include "SplinePoint.h"

namespace ZGUI {

// Bezier curves; holds no state.
class Spline {
public:
    // Fills out with the cubic Bezier point at t (0..1) from start to end with two control points;
    // does nothing when out is null.
    static void getPoint(SplinePoint* out, double startX, double startY, double endX, double endY,
                         double control1X, double control1Y, double control2X, double control2Y, double t);
};

} // namespace ZGUI
