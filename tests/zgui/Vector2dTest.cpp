/*
 * Checks the polar and Cartesian sides of Vector2d against each other in screen coordinates, where
 * a growing angle turns counter-clockwise although y points down. The conversions and the length
 * clamp run through tables of cases, while the setters and in-place operators run in sequence on
 * one vector, so an expectation there depends on the steps before it. Coordinates are compared
 * through expectVector, whose tolerance absorbs the rounding of sine and cosine.
 */
#include "Vector2d.h"

#include <gtest/gtest.h>

namespace {

void expectVector(const ZGUI::Vector2d& v, double x, double y) {
    EXPECT_NEAR(v.getX(), x, 1e-9);
    EXPECT_NEAR(v.getY(), y, 1e-9);
}

TEST(Vector2d, PolarFormsPointUpAt90Degrees) {
    struct Case {
        double r, theta, x, y;
    };
    // Screen y grows downward: 90 degrees is up, so y is negative.
    const Case cases[] = {{2, 0, 2, 0},
                          {2, 90, 0, -2},
                          {2, 180, -2, 0},
                          {2, -90, 0, 2},
                          {1, 45, 0.70710678118, -0.70710678118}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theta);
        ZGUI::Vector2d v;
        v.setPolar(c.r, c.theta);
        expectVector(v, c.x, c.y);
        EXPECT_NEAR(v.getR(), c.r, 1e-9);
        // Magnitudes are compared because left may come back as 180 or -180; the two checks after
        // the loop pin the sign.
        EXPECT_NEAR(std::abs(v.getTheta()), std::abs(c.theta), 1e-9);
    }
    EXPECT_NEAR(ZGUI::Vector2d(0, -1).getTheta(), 90, 1e-12);
    EXPECT_NEAR(ZGUI::Vector2d(-1, 1).getTheta(), -135, 1e-12);
}

TEST(Vector2d, LengthAndDirectionSettersKeepTheOther) {
    ZGUI::Vector2d v(3, -4); // length 5, pointing up and right
    v.setR(10);
    expectVector(v, 6, -8);
    v.setTheta(180);
    expectVector(v, -10, 0);
    v.rotatePoint(90); // from left, a quarter turn counter-clockwise on screen points down
    expectVector(v, 0, 10);

    // A zero vector has no direction of its own and counts as pointing along 0 degrees, so the
    // length goes into x.
    ZGUI::Vector2d zero;
    zero.setR(2);
    expectVector(zero, 2, 0);
}

TEST(Vector2d, BoundRClampsTheLengthKeepingTheDirection) {
    struct Case {
        double x, y, lo, hi, expectedX, expectedY;
    };
    const Case cases[] = {
        {3, 4, 0, 10, 3, 4},           // inside
        {3, 4, 0, 2.5, 1.5, 2},        // too long
        {-0.3, 0.4, 1, 10, -0.6, 0.8}, // too short
        {3, 4, 6, 2.5, 1.5, 2},        // hi < lo: hi wins, as in boundDouble
        {0, 0, 1, 2, 1, 0},            // the zero vector grows along 0 degrees
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " in " << c.lo << ".." << c.hi);
        ZGUI::Vector2d v(c.x, c.y);
        v.boundR(c.lo, c.hi);
        expectVector(v, c.expectedX, c.expectedY);
    }
}

TEST(Vector2d, NormalizeGivesZeroForTinyVectors) {
    // The length is about 0.00007, short enough to count as zero, so no unit vector comes out.
    ZGUI::Vector2d v(0.00005, 0.00005);
    v.normalize();
    expectVector(v, 0, 0);
    ZGUI::Vector2d w(0, -7);
    w.normalize();
    expectVector(w, 0, -1);
}

TEST(Vector2d, Arithmetic) {
    ZGUI::Vector2d a(1, 2);
    ZGUI::Vector2d b(3, -1);
    expectVector(a + b, 4, 1);
    expectVector(a - b, -2, 3);
    expectVector(a * 2, 2, 4);
    expectVector(b / 2, 1.5, -0.5);
    // Step by step a is (4, 1), (3, 0), (9, 0) and (4.5, 0).
    a += b;
    a -= ZGUI::Vector2d(1, 1);
    a *= 3;
    a /= 2;
    expectVector(a, 4.5, 0);
}

} // namespace
