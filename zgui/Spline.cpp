/*
 * Evaluates a cubic Bezier curve by blending four points with weights that sum to 1, so t = 0
 * gives the start and t = 1 the end.
 */
#include "Spline.h"

namespace ZGUI {

void Spline::getPoint(SplinePoint* out, double startX, double startY, double endX, double endY,
                      double control1X, double control1Y, double control2X, double control2Y, double t) {
    if (!out) {
        return;
    }
    // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
    const double u = 1 - t;
    const double startWeight = u * u * u;
    const double control1Weight = 3 * u * u * t;
    const double control2Weight = 3 * u * t * t;
    const double endWeight = t * t * t;
    out->x =
        startWeight * startX + control1Weight * control1X + control2Weight * control2X + endWeight * endX;
    out->y =
        startWeight * startY + control1Weight * control1Y + control2Weight * control2Y + endWeight * endY;
}

} // namespace ZGUI
