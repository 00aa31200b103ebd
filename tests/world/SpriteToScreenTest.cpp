/*
 * Checks the mapping between world and display coordinates, set either from a camera or from two
 * explicit rectangles, in both directions.
 */
#include "SpriteToScreen.h"

#include "SpriteCamera.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteToScreen, TheCameraPositionMapsToTheDisplayCentre) {
    SpriteCamera camera;
    camera.setPos(ZGUI::Vector2d(100, 50));
    camera.setZoom(2); // two world units per pixel
    camera.setOpacity(0.25);
    SpriteToScreen m;
    m.setToCameraLayer(&camera, 0, 0, 800, 600);
    EXPECT_DOUBLE_EQ(m.spriteToScreenX(100), 400);
    EXPECT_DOUBLE_EQ(m.spriteToScreenY(50), 300);
    EXPECT_DOUBLE_EQ(m.spriteToScreenWidth(100), 50);
    // At two units a pixel, 800 pixels show 1600 units, so the left edge is 100 - 800 = -700; the
    // bottom is 50 + 600 = 650.
    EXPECT_DOUBLE_EQ(m.getSpriteLeft(), -700);
    EXPECT_DOUBLE_EQ(m.getSpriteBottom(), 650);
    EXPECT_DOUBLE_EQ(m.getOpacity(), 0.25);
}

TEST(SpriteToScreen, ScreenToSpriteUndoesSpriteToScreenForAnyDisplayOrigin) {
    SpriteToScreen m;
    m.set(-50, 20, 150, 120, 30, -40, 400, 200);
    // The last two arguments of set() are a size, not a corner: 30 + 400 = 430 and -40 + 200 =
    // 160.
    EXPECT_EQ(m.getDisplayRight(), 430);
    EXPECT_EQ(m.getDisplayBottom(), 160);
    EXPECT_DOUBLE_EQ(m.spriteToScreenX(-50), 30);
    EXPECT_DOUBLE_EQ(m.spriteToScreenY(120), 160);
    for (double x : {-50.0, 0.0, 33.3, 150.0}) {
        EXPECT_NEAR(m.screenToSpriteX(m.spriteToScreenX(x)), x, 1e-9);
        EXPECT_NEAR(m.screenToSpriteY(m.spriteToScreenY(x)), x, 1e-9);
    }
    EXPECT_DOUBLE_EQ(m.screenToSpriteWidth(m.spriteToScreenWidth(7)), 7);
    EXPECT_DOUBLE_EQ(m.screenToSpriteHeight(m.spriteToScreenHeight(7)), 7);
}

} // namespace
