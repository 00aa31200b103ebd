/*
 * Checks rounding, bounding, comparison and trigonometry in degrees, then the helpers that compare
 * and normalise angles. Most tests run a table of inputs against fixed results, chosen at halves,
 * negatives, values outside the int range and the seam where a full turn begins again. The choices
 * made at these edges, such as which way a half goes or whether a limit is included, are the
 * behaviour that callers get.
 */
#include "ZGUIMath.h"
#include "ZGUIAngles.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

struct RoundCase {
    double x;
    int nearest;
    int up;
    int down;
};

TEST(ZGUIMath, RoundingOfHalvesAndNegatives) {
    // Halves go towards plus infinity, so 2.5 gives 3 but -2.5 gives -2, unlike std::lround, which
    // would give -3. Values too big for an int stop at its limits, and NaN gives 0.
    const RoundCase cases[] = {
        {0.5, 1, 1, 0},
        {1.5, 2, 2, 1},
        {2.5, 3, 3, 2},
        {-0.5, 0, 0, -1},
        {-1.5, -1, -1, -2},
        {-2.5, -2, -2, -3},
        {-2.6, -3, -2, -3},
        {2.49, 2, 3, 2},
        {3.0, 3, 3, 3},
        {-3.0, -3, -3, -3},
        {1e12, INT_MAX, INT_MAX, INT_MAX},
        {-1e12, INT_MIN, INT_MIN, INT_MIN},
        {NAN, 0, 0, 0},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ZGUI::roundToInt(c.x), c.nearest);
        EXPECT_EQ(ZGUI::roundToIntF(float(c.x)), c.nearest);
        EXPECT_EQ(ZGUI::roundUpToInt(c.x), c.up);
        EXPECT_EQ(ZGUI::roundDownToInt(c.x), c.down);
    }
}

TEST(ZGUIMath, RoundToEvenFloorsToEvenOnlyOnHalfScaleDevices) {
    struct Case {
        double x;
        int normal;
        int halfScale;
    };
    // (101 - 50) / 2 and (101 - 51) / 2: a centred window in a 101-pixel parent.
    const Case cases[] = {{25.5, 26, 26}, {25.0, 25, 24}, {-2.5, -2, -2}, {-3.0, -3, -4}, {0.4, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ZGUI::roundToEvenInt(c.x, false), c.normal);
        EXPECT_EQ(ZGUI::roundToEvenInt(c.x, true), c.halfScale);
    }
}

TEST(ZGUIMath, BoundsApplyTheLowerBoundFirst) {
    struct Case {
        int value, lo, hi, expected;
    };
    // The last two rows have hi < lo: the upper bound wins.
    const Case cases[] = {{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {-5, 10, 0, 0}, {5, 10, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.lo << ".." << c.hi);
        int i = c.value;
        ZGUI::boundInt(i, c.lo, c.hi);
        EXPECT_EQ(i, c.expected);
        double d = c.value;
        ZGUI::boundDouble(d, c.lo, c.hi);
        EXPECT_EQ(d, c.expected);
        float f = float(c.value);
        ZGUI::boundFloat(f, float(c.lo), float(c.hi));
        EXPECT_EQ(f, float(c.expected));
        long l = c.value;
        ZGUI::boundLong(l, c.lo, c.hi);
        EXPECT_EQ(l, c.expected);
    }
}

TEST(ZGUIMath, FloatEqualToleratesOneTenThousandth) {
    EXPECT_TRUE(ZGUI::floatEqual(1.0f, 1.00009f));
    EXPECT_FALSE(ZGUI::floatEqual(1.0f, 1.0002f));
}

TEST(ZGUIMath, DegreeTrigonometry) {
    EXPECT_NEAR(ZGUI::cosDeg(60), 0.5, 1e-12);
    EXPECT_NEAR(ZGUI::sinDeg(-90), -1.0, 1e-12);
    // The y value comes first, as in std::atan2; swapped arguments would give -45.
    EXPECT_NEAR(ZGUI::atan2Deg(1, -1), 135.0, 1e-12);
    // The constant has eleven decimals. The comparison allows a few units in the last place, so
    // full-precision pi, about 2e-13 away, would not pass.
    EXPECT_DOUBLE_EQ(ZGUI::D_PI, 3.14159265359);
}

TEST(ZGUIAngles, AngleDifferenceAcrossZero) {
    struct Case {
        double a, b, expected;
    };
    // One step of 360 only: 720 - 0 stays 360.
    const Case cases[] = {{10, 350, 20},  {350, 10, -20}, {0, 360, 0},    {180, 0, 180},
                          {0, 180, -180}, {190, 0, -170}, {-190, 0, 170}, {720, 0, 360},
                          {359, 1, -2},   {1, 359, 2},    {-170, 170, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " - " << c.b);
        EXPECT_DOUBLE_EQ(ZGUI::angleDifference(c.a, c.b), c.expected);
    }
}

TEST(ZGUIAngles, AngleIsBetweenAnglesAtTheEdges) {
    struct Case {
        double angle, centre, halfWidth;
        bool expected;
    };
    // The edge itself is outside: 20 is not within 20 of 0, and a half width of 0 contains
    // nothing, not even its centre. -15 and 345 are the same direction, so their difference comes
    // to 0.
    const Case cases[] = {
        {10, 0, 20, true},    {20, 0, 20, false},  {19.99, 0, 20, true}, {350, 10, 30, true},
        {10, 350, 30, true},  {40, 10, 30, false}, {180, 0, 180, false}, {0, 0, 0, false},
        {200, 10, 30, false}, {-15, 345, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " around " << c.centre << " +- " << c.halfWidth);
        EXPECT_EQ(ZGUI::angleIsBetweenAngles(c.angle, c.centre, c.halfWidth), c.expected);
    }
}

TEST(ZGUIAngles, SetNeg180To180) {
    struct Case {
        double angle, expected;
    };
    // The result lies above -180 and up to 180 inclusive, so -180 turns into 180. Several turns
    // are taken off where needed: 1000 less three times 360 is -80.
    const Case cases[] = {{180, 180},  {-180, 180}, {181, -179}, {-181, 179}, {540, 180},
                          {-540, 180}, {720, 0},    {-45, -45},  {1000, -80}, {359.5, -0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        double a = c.angle;
        ZGUI::setNeg180To180(a);
        EXPECT_DOUBLE_EQ(a, c.expected);
    }
}

TEST(ZGUIAngles, ChangeToSignOf) {
    EXPECT_EQ(ZGUI::changeToSignOf(-3, 1), 3);
    // A zero counts as negative here, so 3 becomes -3.
    EXPECT_EQ(ZGUI::changeToSignOf(3, 0), -3);
    EXPECT_EQ(ZGUI::changeToSignOf(3, -2), -3);
}

} // namespace
