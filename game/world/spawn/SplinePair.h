#pragma once

// One cubic Bezier segment of a path: its two end points and each control point as an offset
// from the end point it belongs to.
struct SplinePair {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double coefx1 = 0;
    double coefy1 = 0;
    double coefx2 = 0;
    double coefy2 = 0;
};
