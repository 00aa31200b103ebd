/*
 * These tests drive a Camera over a window and read back two things: the camera's own centre and
 * the world rectangle it writes to that window. A pan is started once and then advanced by calls
 * to update, each one covering Timer::staticDeltaT seconds, so a test sets that shared step before
 * it updates. The last test checks the plain screen mapping on its own.
 */
#include "Camera.h"

#include "GameFolders.h"
#include "Options.h"
#include "SpriteToScreen.h"
#include "Timer.h"
#include "Window.h"

#include <gtest/gtest.h>

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The rectangle is 100 x 50, so a new camera starts at its centre, (50, 25).
    CameraTest() : folders(800, 600) {
        window.setSpriteLeft(0);
        window.setSpriteRight(100);
        window.setSpriteTop(0);
        window.setSpriteBottom(50);
    }

    goo_test::GameFolders folders;
    ZGUI::Window window;
};

TEST_F(CameraTest, APanMovesAtItsSpeedAndEndsOnTheDestination) {
    Camera camera(&window);
    EXPECT_DOUBLE_EQ(camera.getPos().getX(), 50);
    EXPECT_DOUBLE_EQ(camera.getPos().getY(), 25);
    ASSERT_TRUE(camera.panCameraTo(ZGUI::Vector2d(250, 25), 100, false));
    // A pan under way refuses a second one and keeps its own destination.
    EXPECT_FALSE(camera.panCameraTo(ZGUI::Vector2d(0, 0), 100, false));
    ZGUI::Timer::staticDeltaT = 0.5;
    camera.update();
    // Half a second at 100 a second covers 50, from 50 to 100.
    EXPECT_DOUBLE_EQ(camera.getPos().getX(), 100);
    EXPECT_DOUBLE_EQ(window.getSpriteLeft(), 50);
    EXPECT_DOUBLE_EQ(window.getSpriteRight(), 150);
    EXPECT_DOUBLE_EQ(window.getSpriteTop(), 0);
    // The frame limit ends the test if a pan never finishes.
    for (int frame = 0; frame < 10 && camera.isPanning(); ++frame) {
        camera.update();
    }
    EXPECT_FALSE(camera.isPanning());
    EXPECT_DOUBLE_EQ(camera.getPos().getX(), 250); // the step past it lands on it
}

TEST_F(CameraTest, AnAcceleratedPanSpeedsUpAndBrakesBeforeItsDestination) {
    Camera camera(&window);
    camera.panCameraTo(ZGUI::Vector2d(50, 2025), 2000, true);
    ZGUI::Timer::staticDeltaT = 1.0 / 60;
    double previous = camera.getPos().getY();
    double fastest = 0;
    for (int frame = 0; frame < 600 && camera.isPanning(); ++frame) {
        camera.update();
        fastest = std::max(fastest, camera.getPos().getY() - previous);
        previous = camera.getPos().getY();
    }
    EXPECT_FALSE(camera.isPanning());
    EXPECT_DOUBLE_EQ(camera.getPos().getY(), 2025);
    // The peak step must lie above 8.3 and at most at 33.3 units a frame.
    EXPECT_GT(fastest, 500 / 60.0);
    EXPECT_LE(fastest, 2000 / 60.0 + 1e-9);
}

TEST_F(CameraTest, MovesAreCopiedToTheWindowsWorldRectangle) {
    Camera camera(&window);
    camera.setCameraTo(10.5, 20.5);
    camera.update();
    // The window's edges are rounded down, 10.5 - 50 = -39.5 to -40 and 60.5 to 60, while the
    // camera keeps its fraction.
    EXPECT_DOUBLE_EQ(window.getSpriteLeft(), -40);
    EXPECT_DOUBLE_EQ(window.getSpriteRight(), 60);
    EXPECT_DOUBLE_EQ(window.getSpriteTop(), -5);
    EXPECT_DOUBLE_EQ(window.getSpriteBottom(), 45);
    camera.moveCameraBy(1, 2);
    double x, y;
    camera.getCameraPos(x, y);
    EXPECT_DOUBLE_EQ(x, 11.5);
    EXPECT_DOUBLE_EQ(y, 22.5);
}

TEST_F(CameraTest, TheScreenMapIsTheIdentity) {
    SpriteToScreen m;
    m.setToScreen();
    EXPECT_EQ(m.getDisplayRight(), Options::instance()->getWidth());
    EXPECT_DOUBLE_EQ(m.spriteToScreenX(123), 123);
    EXPECT_DOUBLE_EQ(m.spriteToScreenY(45), 45);
    EXPECT_DOUBLE_EQ(m.screenToSpriteWidth(7), 7);
}

} // namespace
