/*
 * Drives buttons and a group of toggle buttons with the pointer messages a window manager would
 * send, and checks their states, reports and cursor. The helpers send a message to the root window
 * and then run one frame of 1/64 s, so each call moves the held time on by one frame. A recorder
 * listens and keeps the reports as text lines; tests empty it with take before counting anew. The
 * group fixture builds on the button fixture and gives the group a recorder of its own.
 */
#include "Button.h"
#include "Manager.h"
#include "MouseCursor.h"
#include "ReportRecorder.h"
#include "Timer.h"
#include "ToggleButtonGroup.h"
#include "ToolkitHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ZGUI::Button;
using ZGUI::ToggleButtonGroup;

namespace {

// Frames of 1/64 s keep the held times exact.
constexpr double kFrame = 1.0 / 64.0;

// Pointer messages sent to the root window as the window manager sends them,
// with a button of 50 x 30 at (10, 10) on it.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        button.setPixAlPos(10, 10);
        button.setPixSize(50, 30);
        button.setListener(&recorder);
        root()->addWindow(&button);
        frame();
    }
    // The button is a member of the fixture, so it must leave the root window before it is
    // destroyed.
    ~ButtonTest() override { root()->removeWindow(&button); }

    ZGUI::Window* root() { return toolkit.root(); }
    // The step is set again for each frame, so no earlier value of the shared timer can slip into
    // the held time.
    void frame() {
        ZGUI::Timer::staticDeltaT = kFrame;
        root()->update();
    }
    // A press also brings a drag message in the same frame, with its last argument false. That is
    // why a plain click reports "dragged" between "pressed" and "released".
    void press(int x, int y) {
        root()->messageMousePressed(x, y, 1);
        root()->messageMouseDrag(x, y, 1, false);
        frame();
    }
    // The last argument is true for a button that was already down in the frame before.
    void hold(int x, int y) {
        root()->messageMouseDrag(x, y, 1, true);
        frame();
    }
    // A release off the screen goes out as a different message from one on it, so both ways can be
    // tested through one call.
    void release(int x, int y) {
        if (toolkit.manager()->contains(x, y)) {
            root()->messageMouseReleased(x, y, 1);
        } else {
            root()->messageMouseReleasedOut(x, y, 1);
        }
        frame();
    }
    void moveTo(int x, int y) {
        root()->messageMouseMove(x, y, 0, true);
        frame();
    }
    int cursorType() { return toolkit.manager()->getMouseCursor()->getCursorType(); }

    // Declared first, hence destroyed last: the button and the destructors still need its root
    // window.
    goo_test::ToolkitHarness toolkit;
    goo_test::ReportRecorder recorder;
    Button button;
};

TEST_F(ButtonTest, PressAndReleaseInside) {
    press(20, 20);
    EXPECT_EQ(button.getState(), Button::STATE_DOWN);
    release(20, 20);
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{"pressed", "dragged", "released"}));
    EXPECT_EQ(button.getState(), Button::STATE_UP);
}

TEST_F(ButtonTest, ADisabledButtonIgnoresEverything) {
    button.disable();
    moveTo(20, 20);
    press(20, 20);
    // 60 frames are almost a second, well past the half second after which an enabled button
    // starts to repeat.
    for (int i = 0; i < 60; ++i) {
        hold(i % 2 ? 20 : 300, 20); // on and off the button
    }
    release(20, 20);
    moveTo(300, 300);
    EXPECT_TRUE(recorder.take().empty());
    EXPECT_EQ(button.getState(), Button::STATE_DISABLED);
    EXPECT_EQ(button.getRepeatTimer(), 0.0);
    EXPECT_EQ(cursorType(), 0);
    button.enable();
    EXPECT_EQ(button.getState(), Button::STATE_UP);
}

TEST_F(ButtonTest, HoldingDragsEveryFrameAndRepeatsAfterHalfASecond) {
    std::vector<int> repeatFrames;
    press(20, 20); // frame 0
    // Drops the reports of the press itself, so that frame 1 starts its count of drags at zero.
    recorder.take();
    for (int frameNumber = 1; frameNumber < 64; ++frameNumber) {
        hold(20, 20);
        // The log is read before take empties it, so a repeat is noted with the frame in which it
        // came.
        for (const std::string& line : recorder.log) {
            if (line == "repeat") {
                repeatFrames.push_back(frameNumber);
            }
        }
        EXPECT_EQ(recorder.count("dragged"), 1) << frameNumber;
        recorder.take();
    }
    // Held more than 32/64 s at frame 33; then every fifth frame (5/64 s > 0.07 s).
    EXPECT_EQ(repeatFrames, (std::vector<int>{33, 38, 43, 48, 53, 58, 63}));

    // Sliding off stops the repeats but not the drags; the button goes up.
    for (int i = 0; i < 20; ++i) {
        // Nothing is taken in this loop, so the counts below cover all 20 frames.
        hold(300, 300);
    }
    EXPECT_EQ(recorder.count("repeat"), 0);
    EXPECT_EQ(recorder.count("dragged"), 20);
    EXPECT_EQ(button.getState(), Button::STATE_UP);
}

TEST_F(ButtonTest, ReleaseOutsideReportsOnlyWhenAskedTo) {
    press(20, 20);
    // On the screen but off the button; the state goes up although no release is reported.
    release(300, 300);
    EXPECT_EQ(recorder.count("released"), 0);
    EXPECT_EQ(button.getState(), Button::STATE_UP);

    button.setReleaseAnywhere(true);
    press(20, 20);
    release(300, 300);
    EXPECT_EQ(recorder.count("released"), 1);
    // Clears the log, so the count of 1 below belongs to the next release alone.
    recorder.take();
    // Released off the screen altogether.
    press(20, 20);
    release(-5, 20);
    EXPECT_EQ(recorder.count("released"), 1);
}

TEST_F(ButtonTest, HoveringShowsTheHandButNeverTheOverLook) {
    moveTo(20, 20);
    EXPECT_EQ(button.getState(), Button::STATE_UP);
    EXPECT_EQ(cursorType(), 1);
    moveTo(300, 300);
    EXPECT_EQ(button.getState(), Button::STATE_UP);
    // The over state is set directly to show that the next hover puts the button back to up
    // instead of keeping it.
    button.setState(Button::STATE_OVER); // only set by hand
    moveTo(20, 20);
    EXPECT_EQ(button.getState(), Button::STATE_UP);
}

TEST_F(ButtonTest, AToggleButtonLatches) {
    button.setToggleButton(true);
    // A full click latches: the button is selected and stays down after the release.
    press(20, 20);
    release(20, 20);
    EXPECT_TRUE(button.getSelected());
    EXPECT_EQ(button.getState(), Button::STATE_DOWN);
    moveTo(300, 300); // leaving restores the latch
    moveTo(20, 20);
    EXPECT_EQ(button.getState(), Button::STATE_DOWN);
    // Pressing a latched button and letting go elsewhere does not count as a click, so the latch
    // is kept; only the release inside further down undoes it.
    press(20, 20);
    release(300, 300); // released elsewhere: still latched
    EXPECT_TRUE(button.getSelected());
    EXPECT_EQ(button.getState(), Button::STATE_DOWN);
    press(20, 20);
    release(20, 20);
    EXPECT_FALSE(button.getSelected());
    EXPECT_EQ(button.getState(), Button::STATE_UP);
    // The setter changes the look at once, without a frame in between.
    button.setSelected(true);
    EXPECT_EQ(button.getState(), Button::STATE_DOWN);
}

TEST_F(ButtonTest, ADragButtonStaysDownWhenDraggedOff) {
    button.setDragButton(true);
    press(20, 20);
    // The pointer is well off the button. A plain button would go up here, while a drag button
    // keeps both its down state and the hand cursor until the release.
    hold(300, 20);
    EXPECT_EQ(button.getState(), Button::STATE_DOWN);
    EXPECT_EQ(cursorType(), 1);
    release(300, 20);
    EXPECT_EQ(button.getState(), Button::STATE_UP);
}

// Three buttons of 50 x 30 side by side in a group at (0, 100).
class ToggleButtonGroupTest : public ButtonTest {
protected:
    ToggleButtonGroupTest() {
        group.setPixAlPos(0, 100);
        group.setListener(&groupRecorder);
        for (int i = 0; i < 3; ++i) {
            // Made with new and handed to the group; the fixture does not delete the members
            // itself.
            auto* member = new Button();
            member->setPixAlPos(60 * i, 0);
            member->setPixSize(50, 30);
            group.addButton(member);
        }
        root()->addWindow(&group);
        // The last member starts at 120 and is 50 wide, so the group becomes 170 x 30.
        group.setFitSize();
        frame();
    }
    // The group is destroyed before the base destructor runs, so it has to leave the root window
    // here.
    ~ToggleButtonGroupTest() override { root()->removeWindow(&group); }

    // Members start every 60 pixels and are 50 wide, so index 2 is clicked at x = 140, inside 120
    // to 170. y = 110 is inside the row from 100 to 130.
    void click(int index) {
        press(60 * index + 20, 110);
        release(60 * index + 20, 110);
    }

    goo_test::ReportRecorder groupRecorder;
    ToggleButtonGroup group;
};

TEST_F(ToggleButtonGroupTest, OnlyAChangeOfSelectionIsReported) {
    EXPECT_EQ(group.getSelectedIndex(), 0);
    EXPECT_EQ(group.getPixWidth(), 170);
    EXPECT_EQ(group.getPixHeight(), 30);
    // The first member is already selected from the start, so clicking it changes nothing and
    // reports nothing.
    click(0);
    EXPECT_TRUE(groupRecorder.take().empty());
    click(2);
    EXPECT_EQ(groupRecorder.take(), (std::vector<std::string>{"item 2"}));
    EXPECT_EQ(group.getSelectedButton(), group.getButton(2));
    // The selected member is held down, the others are up.
    EXPECT_EQ(group.getButton(2)->getState(), Button::STATE_DOWN);
    EXPECT_EQ(group.getButton(0)->getState(), Button::STATE_UP);
    // An index outside 0 to 2 gives null, not the nearest member.
    EXPECT_EQ(group.getButton(3), nullptr);
    EXPECT_EQ(group.getButton(-1), nullptr);
}

TEST_F(ToggleButtonGroupTest, SelectionStaysWithinTheMembers) {
    // Unlike getButton, the setter pulls the index into range: 7 becomes 2 and -3 becomes 0.
    group.setSelectedIndex(7);
    EXPECT_EQ(group.getSelectedIndex(), 2);
    group.setSelectedIndex(-3);
    EXPECT_EQ(group.getSelectedIndex(), 0);
    // A button on the stack that was not added; the group must neither select it nor delete it.
    Button outsider;
    group.setSelectedButton(&outsider);
    EXPECT_EQ(group.getSelectedIndex(), 0);
    group.deleteButton(&outsider); // not a member: left alone
    EXPECT_EQ(group.getNumButtons(), 3);
    group.setSelectedButton(group.getButton(2));
    EXPECT_TRUE(groupRecorder.take().empty()); // neither setter reports

    // Deleting the selected last of three selects the new last.
    group.deleteButton(group.getButton(2));
    EXPECT_EQ(group.getNumButtons(), 2);
    EXPECT_EQ(group.getSelectedIndex(), 1);
    // The group's child windows shrink together with its list of members.
    EXPECT_EQ(group.getChildren().size(), 2u);
    group.clear();
    // -1 stands for no selection. With no members left, index 0 has nothing to select and the
    // value stays -1.
    EXPECT_EQ(group.getSelectedIndex(), -1);
    EXPECT_TRUE(group.getChildren().empty());
    group.setSelectedIndex(0);
    EXPECT_EQ(group.getSelectedIndex(), -1);
    group.setFitSize();
    EXPECT_EQ(group.getPixWidth(), 0);
}

} // namespace
