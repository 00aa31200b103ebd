#pragma once

#include "SplinePair.h"
#include "Vector2d.h"

#include <vector>

namespace ZGUI {
class Window;
}

// A chain of Bezier segments resampled into points 3 world units apart, so that a path position
// from 0 to 1 moves at constant speed along the curve.
class Path {
public:
    // Appends a copy of the segment; segmentPath must run again afterwards.
    void addPair(const SplinePair& pair);
    // Builds the points and the length from the segments. Without segments the path has no points
    // and length 0.
    void segmentPath();

    // The chain's point at parameter u: the whole part picks the segment, the fraction the place in
    // it (both clamped to the chain). The origin when there are no segments.
    ZGUI::Vector2d getPoint(double u) const;
    // The point at path position p (0 the start, 1 the end), interpolated between neighbouring
    // points; below 0 the first interval extends backwards for one interval, beyond 1 the end.
    // The origin when there are no points.
    ZGUI::Vector2d getPos(double p) const;
    // World units; 3.005 for each interval between points.
    double getLength() const { return length_; }
    const std::vector<ZGUI::Vector2d>& getPoints() const { return points_; }

    // Editor view: the segments' ends and control points, and the curve as pixels, through the
    // window's world-to-screen mapping.
    void draw(ZGUI::Window* window) const;

private:
    // Evens the parameter steps of the last five intervals (fewer on a short path).
    void evenTail(const std::vector<double>& params);

    std::vector<SplinePair> pairs_;
    std::vector<ZGUI::Vector2d> points_;
    double length_ = 0;
};
