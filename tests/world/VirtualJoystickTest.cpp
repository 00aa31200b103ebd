/*
 * Checks where an on-screen stick sits, how it follows touches and what deflection it reports on a
 * 960 x 640 screen. The fixture writes the stick's pictures and sets the screen, insets, options
 * and frame time before a test makes its stick. Touches go straight to the stick as events, and
 * time passes only through the update calls, 0.1 s each. Insets, options and frame time live
 * outside the fixture, so a test changes them on top of the values set here.
 */
#include "VirtualJoystick.h"

#include "DEvent.h"
#include "GameFolders.h"
#include "Manager.h"
#include "Options.h"
#include "TestPictures.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;

// A phone screen of 960 x 640 pixels, 6 x 4 inches, without insets; the stick's pictures are a
// 200-pixel outline and a knob of the given width; the size option makes the outline 200 wide.
class VirtualJoystickTest : public ::testing::Test {
protected:
    // The nub width is a parameter so that a derived fixture can swap the picture before any stick
    // exists.
    explicit VirtualJoystickTest(int nubSize = 60) : folders(kWidth, kHeight) {
        const std::string device = folders.content() + "host_assets/graphics/iphone/";
        std::filesystem::create_directories(device);
        writePicture(device + "joystickoutline.png", 200);
        writePicture(device + "joystickcenter.png", nubSize);
        ZGUI::Manager::setPhysicalDimensions(kWidth, kHeight, 160);
        ZGUI::Manager::setSafeAreaInsets(0, 0, 0, 0);
        Options::instance()->setJoystickSize(0.25);
        Options::instance()->setJoystickFloating(false);
        step(0.1);
    }
    // The insets are held outside the fixture and would otherwise carry over to later tests in the
    // same process.
    ~VirtualJoystickTest() override { ZGUI::Manager::setSafeAreaInsets(0, 0, 0, 0); }

    // The ASSERT macros return from a void function and cannot stand in a constructor, hence this
    // helper. A failed write ends only this call; the constructor goes on.
    static void writePicture(const std::string& path, int size) {
        ASSERT_TRUE(
            goo_test::writeRgbaPng(path, size, size, std::vector<uint8_t>(size_t(size * size * 4), 200)));
    }
    // The timer keeps the frame time as a double and as a float; both are set so that code reading
    // either sees the same step.
    static void step(double dt) {
        ZGUI::Timer::staticDeltaT = dt;
        ZGUI::Timer::staticDeltaTFloat = float(dt);
    }
    // The tests use phase 0 for a press, 1 for a move and 2 for a release. The casts cut
    // coordinates to whole pixels, so an exact deflection needs a stick centre on whole pixels.
    static ZGUI::DEvent touch(long phase, double x, double y) {
        ZGUI::DEvent event;
        event.type = ZGUI::EVENT_TOUCH;
        event.phase = phase;
        event.touchX = long(x);
        event.touchY = long(y);
        return event;
    }
    void send(VirtualJoystick& stick, long phase, double x, double y) {
        ZGUI::DEvent event = touch(phase, x, y);
        stick.touchEvent(event);
    }
    static double deflection(const VirtualJoystick& stick) {
        return std::hypot(stick.getJoystickPosX(), stick.getJoystickPosY());
    }

    goo_test::GameFolders folders;
};

TEST_F(VirtualJoystickTest, FixedStickTakesTheCornerOfTheScreenHalfTouched) {
    VirtualJoystick stick;
    stick.reset();
    ASSERT_DOUBLE_EQ(stick.getOutlineWidth(), 200);
    const double side = stick.getStandardEdgeDistLeft();
    // Half of the 200-pixel outline plus the edge distance gives the centre. The right side below
    // can reuse the left distance because both insets are 0.
    const double bottomY = kHeight - 100 - stick.getStandardEdgeDistBottom();
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterX(), 100 + side);
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterY(), bottomY);

    // x = 490 lies right of the middle at 480, and the press alone moves the stick, without an
    // update.
    send(stick, 0, kWidth / 2 + 10, 100);
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterX(), kWidth - 100 - side);
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterY(), bottomY);
    send(stick, 2, kWidth / 2 + 10, 100);
    stick.update();
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterX(), kWidth - 100 - side) << "the side stays after release";

    send(stick, 0, kWidth / 2 - 1, 100);
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterX(), 100 + side);
}

TEST_F(VirtualJoystickTest, ThumbAtOrPastTheRimDeflectsByOne) {
    VirtualJoystick stick;
    stick.reset();
    const double cx = stick.getOutlineCenterX();
    const double cy = stick.getOutlineCenterY();
    send(stick, 0, cx, cy);
    EXPECT_DOUBLE_EQ(deflection(stick), 0);
    send(stick, 1, cx + 35, cy);
    EXPECT_DOUBLE_EQ(stick.getJoystickPosX(), 0.5) << "reach is (200 - 60) / 2 = 70";
    send(stick, 1, cx + 70, cy);
    EXPECT_DOUBLE_EQ(stick.getJoystickPosX(), 1);
    // The offset (-300, -300) is about 424 long, far past the reach of 70. It is cut to length 1
    // with its direction kept, about -0.707 on each axis.
    send(stick, 1, cx - 300, cy - 300);
    EXPECT_NEAR(deflection(stick), 1, 1e-12);
    EXPECT_NEAR(stick.getJoystickPosX(), -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(stick.getJoystickPosY(), -std::sqrt(0.5), 1e-12);
}

TEST_F(VirtualJoystickTest, FloatingStickFollowsAThumbPastItsRimUpToTheMargins) {
    Options::instance()->setJoystickFloating(true);
    VirtualJoystick stick;
    stick.reset();
    send(stick, 0, 300, 300);
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterX(), 300);
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterY(), 300);

    // Within half a nub past the reach (70 + 30) the stick stays.
    send(stick, 1, 300 - 99, 300);
    stick.update();
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterX(), 300);

    // The deflection is full at once, but the outline follows at a limited speed, from 300 to 285
    // in the first update.
    send(stick, 1, -500, 300);
    stick.update();
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterX(), 300 - 15) << "150 pixels a second for 0.1 s";
    EXPECT_DOUBLE_EQ(stick.getJoystickPosX(), -1);
    // From 285 to 106 is 179 pixels, or 12 updates of 15; the rest show that the stick stops at
    // the margin.
    for (int i = 0; i < 40; ++i) {
        stick.update();
    }
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterX(), 6 + 100) << "held 6 pixels from the edge";
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterY(), 300);

    send(stick, 1, 300, 5000);
    for (int i = 0; i < 40; ++i) {
        stick.update();
    }
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterY(), kHeight - 6 - 100);
}

TEST_F(VirtualJoystickTest, WideLeftInsetTakesTheSideMarginAndTheBottomKeepsSix) {
    Options::instance()->setJoystickFloating(true);
    // The left inset is the first argument and the bottom one the last. Half of the left 40
    // becomes the side margin, while the bottom stays at 6 although half of its inset would be 15.
    ZGUI::Manager::setSafeAreaInsets(40, 0, 0, 30);
    VirtualJoystick stick;
    send(stick, 0, 0, kHeight);
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterX(), 20 + 100);
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterY(), kHeight - 6 - 100);

    // Half of 10 is below 6, so the side keeps 6 and the bottom now takes half of its 30.
    ZGUI::Manager::setSafeAreaInsets(10, 0, 0, 30);
    send(stick, 0, 0, kHeight);
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterX(), 6 + 100);
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterY(), kHeight - 15 - 100);
}

TEST_F(VirtualJoystickTest, ReleasedFloatingStickReturnsThenHidesUntilTouchedAgain) {
    Options::instance()->setJoystickFloating(true);
    VirtualJoystick stick;
    stick.reset();
    EXPECT_TRUE(stick.isShown()) << "shown at home until first touched";
    send(stick, 0, 400, 300);
    // 60 pixels is within the reach of 70, so the nub sits at 460 while the outline stays at 400.
    // The way back takes two updates of 30 pixels.
    send(stick, 1, 460, 300);
    send(stick, 2, 460, 300);
    EXPECT_TRUE(stick.isShown());

    stick.update();
    EXPECT_DOUBLE_EQ(stick.getNubCenterX(), 430) << "300 pixels a second for 0.1 s";
    stick.update();
    EXPECT_DOUBLE_EQ(stick.getNubCenterX(), 400);
    // The settled time starts with the update after the nub is back at 400.
    for (int i = 0; i < 4; ++i) {
        stick.update();
    }
    EXPECT_TRUE(stick.isShown()) << "0.4 s settled";
    stick.update();
    EXPECT_FALSE(stick.isShown()) << "0.5 s settled";

    send(stick, 0, 200, 200);
    EXPECT_TRUE(stick.isShown());
    EXPECT_DOUBLE_EQ(stick.getOutlineCenterX(), 200);
}

TEST_F(VirtualJoystickTest, PausingHidesATouchedFloatingStickAtOnce) {
    Options::instance()->setJoystickFloating(true);
    VirtualJoystick stick;
    stick.reset();
    send(stick, 0, 400, 300);
    // Set after the touch, so the new width can only come from the paused update. Doubling the
    // option adds just 50 pixels to the 200.
    Options::instance()->setJoystickSize(0.5);
    stick.updatePaused();
    EXPECT_FALSE(stick.isTouching());
    EXPECT_FALSE(stick.isShown());
    EXPECT_DOUBLE_EQ(stick.getOutlineWidth(), 250) << "the paused update resizes too";
}

TEST_F(VirtualJoystickTest, NoPhysicalSizeLeavesOnlyTheInsetsAsEdgeDistances) {
    // With 0 pixels an inch there are no inches to measure by, so the share that depends on
    // physical size is 0.
    ZGUI::Manager::setPhysicalDimensions(kWidth, kHeight, 0);
    ZGUI::Manager::setSafeAreaInsets(8, 0, 4, 12);
    VirtualJoystick stick;
    EXPECT_EQ(stick.getStandardEdgeDistLeftRightPreSafeInset(), 0);
    EXPECT_EQ(stick.getStandardEdgeDistLeft(), 8);
    EXPECT_EQ(stick.getStandardEdgeDistRight(), 4);
    EXPECT_EQ(stick.getStandardEdgeDistBottom(), 12);
}

TEST_F(VirtualJoystickTest, BottomDistanceGrowsWithTheScreenHeight) {
    struct Case {
        int heightPixels;
        int expected;
    };
    // At 160 pixels an inch on a 640-pixel screen: 3 inches tall keeps 0.05 inch, 5.8 inches
    // or more 1.15 inch.
    for (const Case& c : {Case{480, 11}, Case{928, 127}, Case{1280, 92}}) {
        // The inches come from this height, the pixels from the 640-pixel screen. 480 / 160 is 3
        // inches, 640 / 3 is 213.3 pixels an inch, and 0.05 of that rounds to 11. For 1280 it is 8
        // inches and 80 pixels an inch, so 1.15 x 80 = 92.
        ZGUI::Manager::setPhysicalDimensions(2000, c.heightPixels, 160);
        VirtualJoystick stick;
        EXPECT_EQ(stick.getStandardEdgeDistBottom(), c.expected) << c.heightPixels;
    }
}

class TinyJoystickTest : public VirtualJoystickTest {
protected:
    // A 400-pixel nub in a 200-pixel outline makes the reach (200 - 400) / 2 = -100, which leaves
    // no way for the thumb to travel.
    TinyJoystickTest() : VirtualJoystickTest(400) {}
};

TEST_F(TinyJoystickTest, OutlineNoWiderThanTheNubGivesNoDeflection) {
    VirtualJoystick stick;
    stick.reset();
    send(stick, 0, stick.getOutlineCenterX(), stick.getOutlineCenterY());
    send(stick, 1, stick.getOutlineCenterX() + 50, stick.getOutlineCenterY() - 80);
    stick.update();
    EXPECT_DOUBLE_EQ(stick.getJoystickPosX(), 0);
    EXPECT_DOUBLE_EQ(stick.getJoystickPosY(), 0);
    EXPECT_DOUBLE_EQ(stick.getNubCenterX(), stick.getOutlineCenterX());
}

} // namespace
