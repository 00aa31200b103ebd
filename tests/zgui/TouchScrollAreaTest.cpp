#include "TouchScrollArea.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <cmath>

using ZGUI::TouchScrollArea;
using ZGUI::Window;

namespace {

// A child of the content that records what the pointer did to it.
class PressProbe : public Window {
public:
    void messageMousePressed(int x, int y, int b) override {
        ++presses;
        Window::messageMousePressed(x, y, b);
    }
    void messageMouseReleased(int x, int y, int b) override {
        ++releases;
        Window::messageMouseReleased(x, y, b);
    }
    void messageMouseReleasedOut(int x, int y, int b) override {
        ++releasesOut;
        Window::messageMouseReleasedOut(x, y, b);
    }
    int presses = 0, releases = 0, releasesOut = 0;
};

// A 300 x 200 area over content 1200 wide, with a child under the pointer's start, at 60 frames a
// second.
class TouchScrollAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZGUI::Timer::staticDeltaT = 1.0 / 60;
        area.setPixAlPos(0, 0);
        area.setPixSize(300, 200);
        area.setContentSize(1200, 200);
        probe.setPixAlPos(100, 50);
        probe.setPixSize(100, 100);
        area.addWindow(&probe);
        area.update();
    }
    void TearDown() override { area.removeWindow(&probe); }

    // Presses at (x, 100), drags horizontally by `step` per frame for `frames` frames, releases.
    void swipe(int x, int step, int frames) {
        area.messageMousePressed(x, 100, 1);
        for (int i = 1; i <= frames; ++i) {
            area.messageMouseDrag(x + i * step, 100, 1, true);
            area.update();
        }
        area.messageMouseReleased(x + frames * step, 100, 1);
    }
    // Frames until the content is at rest (at most `limit`); -1 when it never is.
    int framesToRest(int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            area.update();
            if (area.isAtRest()) {
                return i;
            }
        }
        return -1;
    }

    TouchScrollArea area;
    PressProbe probe;
};

TEST_F(TouchScrollAreaTest, APressWithinTheThresholdStaysWithTheChild) {
    swipe(150, -10, 3); // 30 pixels: not beyond the threshold
    EXPECT_EQ(area.getContentX(), 0);
    EXPECT_EQ(probe.presses, 1);
    EXPECT_EQ(probe.releases, 1);
    EXPECT_EQ(probe.releasesOut, 0);
}

TEST_F(TouchScrollAreaTest, BeyondTheThresholdTheContentFollowsAndTheChildLetsGo) {
    area.messageMousePressed(150, 100, 1);
    area.messageMouseDrag(119, 100, 1, true); // 31 pixels: a drag starts, nothing scrolled yet
    EXPECT_TRUE(area.isDragging());
    EXPECT_EQ(area.getContentX(), 0);
    EXPECT_EQ(probe.releasesOut, 1);
    area.messageMouseDrag(69, 100, 1, true);
    EXPECT_EQ(area.getContentX(), 50);
    area.messageMouseDrag(69, 100, 1, true);
    area.messageMouseReleased(69, 100, 1);
    EXPECT_EQ(probe.releases, 0);
    EXPECT_FALSE(area.isDragging());
}

TEST_F(TouchScrollAreaTest, AFlickGlidesOnAndComesToRestInsideTheContent) {
    swipe(250, -20, 5); // 30 pixels of threshold, then 20 per frame
    const int released = area.getContentX();
    EXPECT_EQ(released, 60);
    ASSERT_GT(framesToRest(), 0);
    EXPECT_GT(area.getContentX(), released + 100); // about 1200 px/s over a quarter of a second
    EXPECT_LE(area.getContentX(), 900);
    const int rest = area.getContentX();
    for (int i = 0; i < 30; ++i) {
        area.update();
    }
    EXPECT_EQ(area.getContentX(), rest);
}

TEST_F(TouchScrollAreaTest, DraggedPastAnEndItFollowsAtHalfSpeedAndSpringsBack) {
    area.messageMousePressed(100, 100, 1);
    area.messageMouseDrag(140, 100, 1, true); // threshold
    area.messageMouseDrag(240, 100, 1, true); // 100 pixels towards the left of the start
    EXPECT_EQ(area.getContentX(), -50);
    area.messageMouseReleased(240, 100, 1);
    ASSERT_GT(framesToRest(), 0);
    EXPECT_EQ(area.getContentX(), 0);
}

TEST_F(TouchScrollAreaTest, AReleaseGlidesToTheSnapPointNearestItsRest) {
    for (int x : {0, 300, 600, 900}) {
        area.addSnapPoint(x);
    }
    swipe(250, -3, 25); // slow: 42 pixels at 180 px/s would rest near 90, so it snaps back to 0
    ASSERT_GT(framesToRest(), 0);
    EXPECT_EQ(area.getContentX(), 0);
    EXPECT_EQ(area.getCurrentSnapPoint(), 0);

    swipe(250, -40, 6); // fast: projected well past 300
    EXPECT_GE(area.getCurrentSnapPoint(), 1);
    const int target = area.getCurrentSnapPoint();
    ASSERT_GT(framesToRest(), 0);
    EXPECT_EQ(area.getContentX(), target * 300);
}

TEST_F(TouchScrollAreaTest, ForcedAndImmediateSnapPointsStayWithinContentAndPoints) {
    area.addSnapPoint(0);
    area.addSnapPoint(600);
    area.addSnapPoint(1100); // beyond the last offset (900): shown as far right as it goes
    area.setForceSnapPoint(7);
    EXPECT_EQ(area.getCurrentSnapPoint(), 2);
    ASSERT_GT(framesToRest(), 0);
    EXPECT_EQ(area.getContentX(), 900);
    EXPECT_TRUE(area.isAtFarRight());
    area.setSnapPointImmediate(1);
    EXPECT_EQ(area.getContentX(), 600);
    area.setSnapPointImmediate(3);
    EXPECT_EQ(area.getContentX(), 600);
    EXPECT_FALSE(area.isAtFarRight());
}

TEST_F(TouchScrollAreaTest, ChildrenAreShiftedByTheContentOffset) {
    area.setContentPosXImmediate(250);
    area.update();
    EXPECT_EQ(probe.getLeft(), 100 - 250);
    // A press at area pixel 120 lands at content pixel 370: not on the probe (100..200).
    area.messageMousePressed(120, 100, 1);
    EXPECT_EQ(probe.presses, 0);
    area.messageMouseReleased(120, 100, 1);
    area.setContentPosXImmediate(0);
    area.update();
    area.messageMousePressed(120, 100, 1);
    EXPECT_EQ(probe.presses, 1);
}

} // namespace
