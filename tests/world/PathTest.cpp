/*
 * Builds paths from spline pairs, has them resampled into points about three units apart and
 * checks the spacing, the ends and the lookup by position from 0 to 1. Small helpers make the
 * pairs and run the resampling, which has to happen before points or positions are asked for. Very
 * short, empty and NaN paths cover the cases where even spacing is impossible.
 */
#include "Path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The coefficients keep their defaults, which gives a straight line; tests set them afterwards to
// bend it.
SplinePair straight(double x1, double y1, double x2, double y2) {
    SplinePair pair;
    pair.x1 = x1;
    pair.y1 = y1;
    pair.x2 = x2;
    pair.y2 = y2;
    return pair;
}

// Points are made from the pairs present when segmentPath runs, so it comes after the last
// addPair.
Path pathOf(std::initializer_list<SplinePair> pairs) {
    Path path;
    for (const SplinePair& pair : pairs) {
        path.addPair(pair);
    }
    path.segmentPath();
    return path;
}

double gap(const ZGUI::Vector2d& a, const ZGUI::Vector2d& b) {
    return (b - a).getR();
}

void expectAt(const ZGUI::Vector2d& point, double x, double y) {
    EXPECT_NEAR(point.getX(), x, 1e-6);
    EXPECT_NEAR(point.getY(), y, 1e-6);
}

// Every interval but the evened last five is 3 to 3.01 units long.
void expectEvenSpacing(const Path& path) {
    // With 101 points the loop covers intervals 1 to 95 and leaves out the last five. More than
    // six points are needed for it to test anything. A failed assertion leaves this helper, not
    // the test that called it.
    const auto& points = path.getPoints();
    ASSERT_GT(points.size(), 6u);
    for (std::size_t i = 1; i + 5 < points.size(); ++i) {
        const double d = gap(points[i - 1], points[i]);
        EXPECT_GE(d, 3.0) << "interval " << i;
        EXPECT_LE(d, 3.01) << "interval " << i;
    }
}

TEST(PathTest, StraightPairGivesPointsThreeUnitsApart) {
    const Path path = pathOf({straight(0, 0, 300, 0)});
    // A line of 300 units in steps of 3 has 100 intervals and so 101 points.
    ASSERT_EQ(path.getPoints().size(), 101u);
    EXPECT_NEAR(path.getLength(), 300.5, 1e-9);
    expectEvenSpacing(path);
    expectAt(path.getPoints().front(), 0, 0);
    expectAt(path.getPoints().back(), 300, 0);
}

TEST(PathTest, SharpBendKeepsSpacingAndEvensTheTail) {
    SplinePair bend = straight(0, 0, 0, 40);
    bend.coefx1 = 400;
    bend.coefx2 = 400;
    SplinePair on = straight(0, 40, -200, 300);
    on.coefy1 = 300;
    on.coefx2 = 250;
    const Path path = pathOf({bend, on});
    expectEvenSpacing(path);
    // The last five intervals are equal in parameter, so their lengths are nearly equal too.
    const auto& points = path.getPoints();
    // The first of the last five intervals runs from point m - 6 to m - 5; the loop compares the
    // other four with it.
    const std::size_t m = points.size();
    const double first = gap(points[m - 6], points[m - 5]);
    for (std::size_t i = m - 4; i < m; ++i) {
        EXPECT_NEAR(gap(points[i - 1], points[i]), first, 1.0);
    }
}

TEST(PathTest, PositionsRunFromStartToEnd) {
    SplinePair curve = straight(-50, 20, 60, -80);
    curve.coefx1 = 30;
    curve.coefy2 = 90;
    const Path curved = pathOf({curve, straight(60, -80, 200, 10)});
    expectAt(curved.getPos(0), -50, 20);
    expectAt(curved.getPos(1), 200, 10);
    // Positions past either end, such as 1.5 and -2, give the end point itself.
    expectAt(curved.getPos(1.5), 200, 10);
    expectAt(curved.getPos(-2), -50, 20);

    const Path joint = pathOf({straight(0, 0, 150, 0), straight(150, 0, 300, 0)});
    // The middle of two pairs of 150 is their joint, give or take about one interval.
    EXPECT_NEAR(joint.getPos(0.5).getX(), 150, 3.1);
    EXPECT_NEAR(joint.getPos(0.5).getY(), 0, 1e-9);
    // Just below 0 the first interval runs backwards.
    const double step = 1.0 / static_cast<double>(joint.getPoints().size() - 1);
    // Half an interval below zero is not held at the start as -2 is, so x becomes negative.
    EXPECT_LT(joint.getPos(-step / 2).getX(), 0);
}

TEST(PathTest, ShortPathsKeepTheirEnds) {
    // Each length is below 15, the room that five intervals of 3 would take. Even a length of 0
    // must give a start and an end, and no point may step back.
    for (double length : {0.0, 1.0, 5.0, 9.5, 14.0}) {
        const Path path = pathOf({straight(10, 10, 10 + length, 10)});
        const auto& points = path.getPoints();
        ASSERT_GE(points.size(), 2u) << length;
        expectAt(points.front(), 10, 10);
        expectAt(points.back(), 10 + length, 10);
        for (std::size_t i = 1; i < points.size(); ++i) {
            EXPECT_GE(points[i].getX(), points[i - 1].getX()) << length;
        }
    }
}

TEST(PathTest, PathWithoutPairsHasNoPoints) {
    Path path;
    path.segmentPath();
    EXPECT_TRUE(path.getPoints().empty());
    EXPECT_EQ(path.getLength(), 0);
    // Without points, lookups give the origin instead of reading an empty list.
    expectAt(path.getPos(0.5), 0, 0);
    expectAt(path.getPoint(1), 0, 0);
}

TEST(PathTest, BrokenCoordinatesEndTheResampling) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Comparisons with NaN are false, so a search for the next point 3 units away could run
    // forever. Returning at all is the main thing tested here, and the result of getPos below is
    // left unchecked.
    const Path path = pathOf({straight(0, 0, nan, 0)});
    EXPECT_FALSE(path.getPoints().empty());
    path.getPos(nan);
}

} // namespace
