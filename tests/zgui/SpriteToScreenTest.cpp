/*
 * Checks the mapping between world and screen coordinates, set up from a view centre and scale or
 * from two rectangles, in both directions. It also checks points on a cubic Bezier curve.
 */
#include "SpriteToScreen.h"
#include "Spline.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteToScreen, ViewMapsItsCentreToTheDisplayCentre) {
    SpriteToScreen m;
    // 800 pixels at 2 units each span 1600 units, so the left edge is 500 - 800 = -300; likewise
    // the bottom is -200 + 600 = 400.
    m.setToView(500, -200, 2.0, 0, 0, 800, 600); // two world units per pixel
    EXPECT_DOUBLE_EQ(m.spriteToScreenX(500), 400);
    EXPECT_DOUBLE_EQ(m.spriteToScreenY(-200), 300);
    EXPECT_DOUBLE_EQ(m.spriteToScreenWidth(100), 50);
    EXPECT_DOUBLE_EQ(m.getSpriteLeft(), -300);
    EXPECT_DOUBLE_EQ(m.getSpriteBottom(), 400);
}

TEST(SpriteToScreen, ScreenToSpriteUndoesSpriteToScreenForAnyDisplayOrigin) {
    SpriteToScreen m;
    // World left, top, right and bottom, then display position and size. 200 x 100 units on 400 x
    // 200 pixels make 2 pixels a unit, and the right edge is 30 + 400 = 430.
    m.set(-50, 20, 150, 120, 30, -40, 400, 200);
    EXPECT_EQ(m.getDisplayRight(), 430);
    EXPECT_EQ(m.getDisplayBottom(), 160);
    EXPECT_DOUBLE_EQ(m.spriteToScreenX(-50), 30);
    EXPECT_DOUBLE_EQ(m.spriteToScreenY(120), 160);
    // For y, -50 and 0 lie above the world's top of 20, so points outside the view must convert
    // back as well, without clamping.
    for (double x : {-50.0, 0.0, 33.3, 150.0}) {
        EXPECT_NEAR(m.screenToSpriteX(m.spriteToScreenX(x)), x, 1e-9);
        EXPECT_NEAR(m.screenToSpriteY(m.spriteToScreenY(x)), x, 1e-9);
    }
    EXPECT_DOUBLE_EQ(m.screenToSpriteWidth(m.spriteToScreenWidth(7)), 7);
    EXPECT_DOUBLE_EQ(m.screenToSpriteHeight(m.spriteToScreenHeight(7)), 7);
}

TEST(Spline, CubicBezierPassesItsEndsAndWeighsTheControls) {
    ZGUI::SplinePoint p;
    ZGUI::Spline::getPoint(&p, 0, 0, 30, 0, 10, 30, 20, 30, 0);
    EXPECT_DOUBLE_EQ(p.x, 0);
    EXPECT_DOUBLE_EQ(p.y, 0);
    ZGUI::Spline::getPoint(&p, 0, 0, 30, 0, 10, 30, 20, 30, 1);
    EXPECT_DOUBLE_EQ(p.x, 30);
    EXPECT_DOUBLE_EQ(p.y, 0);
    // x is (3 x 10 + 3 x 20 + 30) / 8 = 15.
    ZGUI::Spline::getPoint(&p, 0, 0, 30, 0, 10, 30, 20, 30, 0.5);
    EXPECT_DOUBLE_EQ(p.x, 15);
    EXPECT_DOUBLE_EQ(p.y, 22.5);                                  // 3/8 + 3/8 of the controls' 30
    ZGUI::Spline::getPoint(nullptr, 0, 0, 1, 1, 0, 0, 1, 1, 0.5); // no point: nothing happens
}

} // namespace
