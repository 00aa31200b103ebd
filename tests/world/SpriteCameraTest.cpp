/*
 * Checks how the camera holds its speed, zoom and position to the level's edges, eases towards a
 * desired zoom, keeps a box in view and pans. A test sets the state through setters, runs update()
 * for one frame or many and reads the camera back, in places through a SpriteToScreen mapping. The
 * frame time is static and scales the motion, so the fixture sets it anew for each test.
 */
#include "SpriteCamera.h"

#include "GameFolders.h"
#include "Manager.h"
#include "Options.h"
#include "SpriteToScreen.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kBig = 100000; // a level whose edges are far away

// A camera over the options' screen without safe-area insets, at 60 frames a second.
class SpriteCameraTest : public ::testing::Test {
protected:
    SpriteCameraTest() : folders(800, 600) {
        ZGUI::Manager::setSafeAreaInsets(0, 0, 0, 0);
        ZGUI::Timer::staticDeltaT = 1.0 / 60;
    }

    void updateInBigLevel() { camera.update(-kBig, kBig, -kBig, kBig, false, 0, 0, 0, 0); }

    // Declared first, so it is built before the initialisers below ask the options for the screen
    // size.
    goo_test::GameFolders folders;
    const int kWidth = Options::instance()->getWidth();
    const int kHeight = Options::instance()->getHeight();
    SpriteCamera camera;
};

TEST_F(SpriteCameraTest, TheSpeedTowardsAnEdgeFallsWithinTwoHundredUnitsOfIt) {
    struct Case {
        double gap; // world units between the view's left edge and the level's
        double speed;
    } cases[] = {{0, 0}, {100, 600}, {200, 1200}, {300, 1200}};
    for (const Case& c : cases) {
        ZGUI::Timer::staticDeltaT = 0.001; // the move itself stays small
        // At zoom 1 the view's left edge is half a width left of the camera, so this puts it c.gap
        // units inside the level.
        camera.setPos(ZGUI::Vector2d(-1000 + kWidth / 2 + c.gap, 0));
        camera.setVel(ZGUI::Vector2d(-5000, 5000));
        camera.update(-1000, 1000, -kBig, kBig, false, 0, 0, 0, 0);
        // The allowed speed is six times the gap, up to 1200: a gap of 100 gives 600, and 200
        // already reaches the limit.
        EXPECT_DOUBLE_EQ(camera.getVel().getX(), -c.speed) << c.gap;
        EXPECT_DOUBLE_EQ(camera.getVel().getY(), 1200) << c.gap; // the bottom edge is far
    }
}

TEST_F(SpriteCameraTest, ALevelNarrowerThanTheViewForcesTheZoomDown) {
    camera.update(-200, 200, -kBig, kBig, false, 0, 0, 0, 0);
    // Zoom is world units per pixel, so 400 units across a width of 800 would give 0.5.
    EXPECT_DOUBLE_EQ(camera.getZoom(), 400.0 / kWidth);
    EXPECT_LT(400.0 / kWidth, 1);
    SpriteToScreen m;
    m.setToCameraLayer(&camera, 0, 0, kWidth, kHeight);
    EXPECT_DOUBLE_EQ(m.getSpriteLeft(), -200);
    EXPECT_DOUBLE_EQ(m.getSpriteRight(), 200);
}

TEST_F(SpriteCameraTest, ALevelOfNoSizeLeavesTheZoomAndAFiniteView) {
    camera.setPos(ZGUI::Vector2d(30, -20));
    // Fitting the zoom to a width of 0 would make it 0, and the mapping divides by it; the zoom
    // has to stay at 1.
    camera.update(0, 0, 0, 0, false, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(camera.getZoom(), 1);
    SpriteToScreen m;
    m.setToCameraLayer(&camera, 0, 0, kWidth, kHeight);
    EXPECT_DOUBLE_EQ(m.spriteToScreenX(0), kWidth / 2.0); // centred on the level
    EXPECT_DOUBLE_EQ(m.spriteToScreenY(0), kHeight / 2.0);
}

TEST_F(SpriteCameraTest, AtTheDesiredZoomItStaysAndReportsZoomingIn) {
    updateInBigLevel();
    EXPECT_DOUBLE_EQ(camera.getZoom(), 1);
    EXPECT_DOUBLE_EQ(camera.getZoomVel(), 0);
    EXPECT_TRUE(camera.getZoomingIn());
}

TEST_F(SpriteCameraTest, AStepPastTheDesiredZoomLandsOnIt) {
    // The remaining distance is less than one frame's step, so the zoom must be set to the target
    // exactly, with its speed cleared.
    camera.setZoom(1 - 0.00001);
    updateInBigLevel();
    EXPECT_EQ(camera.getZoom(), 1);
    EXPECT_EQ(camera.getZoomVel(), 0);
}

TEST_F(SpriteCameraTest, TheZoomEasesOutAndBrakesOntoTheDesiredZoom) {
    camera.setDesiredZoom(2);
    double fastest = 0;
    // The limit of 30 s ends the loop if the zoom never arrives. The exact comparison works
    // because the last step lands on the desired value.
    for (int frame = 0; frame < 60 * 30 && camera.getZoom() != 2; ++frame) {
        updateInBigLevel();
        fastest = std::max(fastest, camera.getZoomVel());
        ASSERT_LE(camera.getZoom(), 2 + 1e-3);
    }
    EXPECT_NEAR(camera.getZoom(), 2, 1e-3);
    EXPECT_GT(fastest, 0.2);
    EXPECT_LE(fastest, 2); // the bound on the zoom speed
}

TEST_F(SpriteCameraTest, TheBoxIsPulledIntoViewButTheLevelEdgeWins) {
    const double edge = kWidth / 2; // the right edge of the view
    // The box ends 100 units past the view's right edge, so the camera moves right by 100.
    camera.update(-kBig, kBig, -kBig, kBig, true, edge + 50, edge + 100, -10, 10);
    EXPECT_DOUBLE_EQ(camera.getPos().getX(), 100);
    camera.setPos(ZGUI::Vector2d(0, 0));
    // The level ends 20 units past the view, so the camera stops at 20 although the box is still
    // outside.
    camera.update(-kBig, edge + 20, -kBig, kBig, true, edge + 50, edge + 100, -10, 10);
    EXPECT_DOUBLE_EQ(camera.getPos().getX(), 20);
}

TEST_F(SpriteCameraTest, TheZoomTypeChoosesTheAccelerations) {
    camera.setZoomType(1);
    EXPECT_DOUBLE_EQ(camera.getZoomOutAccel(), 0.3);
    camera.setZoomOutAccel(5);
    camera.resetZoomOutAccel();
    EXPECT_DOUBLE_EQ(camera.getZoomOutAccel(), 0.3);
    camera.setZoomType(7); // unknown: kept
    EXPECT_DOUBLE_EQ(camera.getZoomOutAccel(), 0.3);
    camera.setZoomType(0);
    EXPECT_DOUBLE_EQ(camera.getZoomOutAccel(), 0.1);
}

TEST_F(SpriteCameraTest, APanIsRecordedOnceAndJumpsToItsDestination) {
    EXPECT_TRUE(camera.panCameraTo(ZGUI::Vector2d(50, 0), 10, false));
    EXPECT_FALSE(camera.panCameraTo(ZGUI::Vector2d(-50, 0), 10, false));
    // Reaching 50 and not -50 shows that the refused second pan did not replace the first.
    camera.moveCameraToDest();
    EXPECT_DOUBLE_EQ(camera.getPos().getX(), 50);
    // The jump alone does not end the pan; stopCameraPan() does.
    EXPECT_TRUE(camera.isPanning());
    camera.stopCameraPan();
    EXPECT_FALSE(camera.isPanning());
}

} // namespace
