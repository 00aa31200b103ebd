/*
 * Tests how pointer messages become per-frame input state, and how keys and the joystick are read.
 * Button messages wait in a short queue and each update takes one, while moves set the pointer at
 * once. Most pointer tests are lists of steps that play() sends to the Input singleton, checking
 * the button and pointer after each update. The singleton and KInput are shared by the whole
 * process, so the fixture resets both around every test.
 */
#include "Input.h"
#include "KInput.h"
#include "KeyCode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ZGUI::Input;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::deleteInstance();
        KInput::initialize(nullptr);
    }
    void TearDown() override {
        // Repeated after the test so that no held key or button reaches another suite.
        Input::deleteInstance();
        KInput::initialize(nullptr);
    }
};

// One step of a sequence: a message to the input state, or a frame update
// after which the button and the pointer are checked.
struct Step {
    enum Kind { DOWN, UP, MOVE, UPDATE } kind;
    int x = 0, y = 0;    // message position, or expected pointer after UPDATE
    bool button = false; // expected after UPDATE
};

// Steps run on the current state without resetting it. Failures name the number of the update, not
// of the step.
void play(const std::vector<Step>& steps) {
    Input* input = Input::instance();
    int frame = 0;
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::DOWN:
            input->messageLeftMouseDown(step.x, step.y);
            break;
        case Step::UP:
            input->messageLeftMouseUp(step.x, step.y);
            break;
        case Step::MOVE:
            input->messageMouseMove(step.x, step.y);
            break;
        case Step::UPDATE:
            input->update();
            ++frame;
            EXPECT_EQ(input->isLeftMouseButtonDown(), step.button) << "after update " << frame;
            EXPECT_EQ(input->getMouseX(), step.x) << "after update " << frame;
            EXPECT_EQ(input->getMouseY(), step.y) << "after update " << frame;
            break;
        }
    }
}

// One message is taken per update, so even a tap shorter than a frame is seen as held for one
// frame. The third update finds nothing waiting and keeps the state.
TEST_F(InputTest, TapWithinOneFramePressesThenReleases) {
    play({{Step::DOWN, 10, 20},
          {Step::UP, 30, 40},
          {Step::UPDATE, 10, 20, true},
          {Step::UPDATE, 30, 40, false},
          {Step::UPDATE, 30, 40, false}});
}

// The queue holds two. A third message clears both before it is added, so the press at 1,1 and the
// release at 2,2 are never seen.
TEST_F(InputTest, ThirdMessageDropsTheTwoWaiting) {
    // Down, up, down before an update: only the last down is left.
    play({{Step::DOWN, 1, 1},
          {Step::UP, 2, 2},
          {Step::DOWN, 3, 3},
          {Step::UPDATE, 3, 3, true},
          {Step::UPDATE, 3, 3, true}});
}

// The third message clears the first two and the fourth joins it, leaving a whole press and
// release.
TEST_F(InputTest, FourMessagesLeaveTheLastTwo) {
    play({{Step::DOWN, 1, 1},
          {Step::UP, 2, 2},
          {Step::DOWN, 3, 3},
          {Step::UP, 4, 4},
          {Step::UPDATE, 3, 3, true},
          {Step::UPDATE, 4, 4, false}});
}

// The move to 9,9 comes after the press but does not enter the queue, so the update puts the
// pointer back to 7,8, where the press was.
TEST_F(InputTest, MovesSetThePointerAtOnceAndQueuedMessagesWin) {
    play({{Step::MOVE, 5, 6},
          {Step::UPDATE, 5, 6, false},
          {Step::DOWN, 7, 8},
          {Step::MOVE, 9, 9},
          {Step::UPDATE, 7, 8, true},
          {Step::MOVE, 11, 12},
          {Step::UPDATE, 11, 12, true}});
}

TEST_F(InputTest, RelativeMotion) {
    Input* input = Input::instance();
    input->messageMouseMove(50, 60);
    input->update();
    EXPECT_EQ(input->getRelMouseX(), 0);
    EXPECT_EQ(input->getRelMouseY(), 0);

    input->setUseRelativeMouse(true);
    EXPECT_TRUE(input->getUseRelativeMouse());
    // A move in relative mode is the motion itself and leaves the pointer.
    input->messageMouseMove(7, -8);
    EXPECT_EQ(input->getRelMouseX(), 7);
    EXPECT_EQ(input->getRelMouseY(), -8);
    EXPECT_EQ(input->getMouseX(), 50);
    // Each update measures the pointer against the last one, before the queue moves it.
    input->update();
    // Measured from 0,0, not from where the pointer was when the mode was switched on.
    EXPECT_EQ(input->getRelMouseX(), 50);
    EXPECT_EQ(input->getRelMouseY(), 60);
    input->messageLeftMouseDown(80, 100);
    input->update();
    // This update compares 50,60 with itself and only then takes the press. The jump to 80,100
    // shows one update later, as 30,40.
    EXPECT_EQ(input->getRelMouseX(), 0);
    input->update();
    EXPECT_EQ(input->getRelMouseX(), 30);
    EXPECT_EQ(input->getRelMouseY(), 40);

    input->setUseRelativeMouse(false);
    input->update();
    EXPECT_EQ(input->getRelMouseX(), 0);
}

TEST_F(InputTest, KeysReadThroughTheIdentityMap) {
    Input* input = Input::instance();
    KInput::messageKeyPressed(static_cast<int>(eng::KeyCode::R));
    // Visible without an update, unlike the mouse button.
    EXPECT_TRUE(input->isDown(42));
    EXPECT_FALSE(input->isDown(41));
    struct Case {
        int key;
        int sdk;  // keyToSDK
        int from; // keyFromSDK(key)
    };
    // Valid keys are 0 to 100. Outside that range keyToSDK() gives 100, keyFromSDK() gives -1, and
    // the key counts as up.
    const Case cases[] = {{0, 0, 0}, {42, 42, 42}, {100, 100, 100}, {101, 100, -1}, {-1, 100, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(input->keyToSDK(c.key), c.sdk) << c.key;
        EXPECT_EQ(input->keyFromSDK(c.key), c.from) << c.key;
        if (c.key < 0 || c.key > 100) {
            EXPECT_FALSE(input->isDown(c.key)) << c.key;
        }
    }
}

TEST_F(InputTest, JoystickAnswersAreFixed) {
    Input* input = Input::instance();
    input->enableJoystick(0);
    EXPECT_EQ(input->joyX(0), 0);
    EXPECT_EQ(input->joyY(3), 0);
    EXPECT_EQ(input->joyToK(0), -1);
}

} // namespace
