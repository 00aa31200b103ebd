/*
 * Checks a cubic Bezier curve at its start, end and middle.
 */
#include "Spline.h"

#include <gtest/gtest.h>

namespace {

TEST(Spline, CubicBezierPassesItsEndsAndWeighsTheControls) {
    ZGUI::SplinePoint p;
    // Ends (0, 0) and (30, 0) come first, then controls (10, 30) and (20, 30), then the position
    // along the curve from 0 to 1.
    ZGUI::Spline::getPoint(&p, 0, 0, 30, 0, 10, 30, 20, 30, 0);
    EXPECT_DOUBLE_EQ(p.x, 0);
    EXPECT_DOUBLE_EQ(p.y, 0);
    ZGUI::Spline::getPoint(&p, 0, 0, 30, 0, 10, 30, 20, 30, 1);
    EXPECT_DOUBLE_EQ(p.x, 30);
    EXPECT_DOUBLE_EQ(p.y, 0);
    ZGUI::Spline::getPoint(&p, 0, 0, 30, 0, 10, 30, 20, 30, 0.5);
    EXPECT_DOUBLE_EQ(p.x, 15);
    EXPECT_DOUBLE_EQ(p.y, 22.5);                                  // 3/8 + 3/8 of the controls' 30
    ZGUI::Spline::getPoint(nullptr, 0, 0, 1, 1, 0, 0, 1, 1, 0.5); // no point: nothing happens
}

} // namespace
