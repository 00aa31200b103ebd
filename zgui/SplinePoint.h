#pragma once

namespace ZGUI {

// A point filled in by Spline.
struct SplinePoint {
    double x = 0;
    double y = 0;
};

} // namespace ZGUI
