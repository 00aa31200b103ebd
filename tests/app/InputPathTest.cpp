// The whole input path: engine listener events through the platform window,
// its records and the toolkit's events, into the input state, the touch
// tracker and the windows.
#include "DEvent.h"
#include "Device.h"
#include "Events.h"
#include "GameApplication.h"
#include "HeadlessFrameLoop.h"
#include "Input.h"
#include "InputScript.h"
#include "KInput.h"
#include "KMiscTools.h"
#include "KeyCode.h"
#include "Manager.h"
#include "MouseCursor.h"
#include "MultiTouchTracker.h"
#include "ScriptPlayer.h"
#include "Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A phone screen whose logical size (from the options) is its pixel size, so
// engine and window coordinates agree; at this density it is a phone's.
constexpr int kWidth = 1138;
constexpr int kHeight = 640;
constexpr double kPhonePpi = 320;

// What a window was told, in a form that compares in one line.
struct Seen {
    int type;
    long detail; // key events: key; touches: phase; else 0
    int x, y;    // touches: touch position; else the event's x, y
    char character;
    bool operator==(const Seen& o) const {
        return type == o.type && detail == o.detail && x == o.x && y == o.y && character == o.character;
    }
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{type " << s.type << ", " << s.detail << ", (" << s.x << "," << s.y << "), '"
               << s.character << "'}";
}

// A screen-sized window on top of the tree that notes the toolkit events and
// pointer messages reaching it, with the number of frames drawn before.
class Probe : public ZGUI::Window {
public:
    explicit Probe(eng::FrameLoop& frameLoop) : frameLoop_(frameLoop) { setPixSize(kWidth, kHeight); }

    void messageCallback(ZGUI::DEvent& event) override {
        const bool touch = event.type == ZGUI::EVENT_TOUCH;
        const bool key = event.type == ZGUI::EVENT_KEY_DOWN || event.type == ZGUI::EVENT_KEY_UP;
        events.push_back({event.type,
                          touch ? event.phase
                          : key ? event.key
                                : 0,
                          touch ? int(event.touchX) : event.x, touch ? int(event.touchY) : event.y,
                          key || event.type == ZGUI::EVENT_CHARACTER ? event.character : '\0'});
        eventFrames.push_back(frameLoop_.framesDrawn());
        Window::messageCallback(event);
    }
    void messageMousePressed(int x, int y, int b) override {
        note("pressed", x, y);
        Window::messageMousePressed(x, y, b);
    }
    void messageMouseReleased(int x, int y, int b) override {
        note("released", x, y);
        Window::messageMouseReleased(x, y, b);
    }

    std::vector<Seen> takeEvents() {
        std::vector<Seen> out;
        out.swap(events);
        eventFrames.clear();
        return out;
    }

    std::vector<Seen> events;
    std::vector<long> eventFrames;
    std::vector<std::string> pointer;

private:
    void note(const char* what, int x, int y) {
        pointer.push_back(std::string(what) + "@" + std::to_string(frameLoop_.framesDrawn()) + " " +
                          std::to_string(x) + "," + std::to_string(y));
    }
    eng::FrameLoop& frameLoop_;
};

class InputPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        KMiscTools::cleanup();
        frameLoop->device().setPixelsPerInch(kPhonePpi);
        ASSERT_TRUE(application.launched());
        probe = std::make_unique<Probe>(*frameLoop);
        probe->setActive(true); // events go to active windows only
        ZGUI::Manager::instance()->addWindow(probe.get());
        frameLoop.frame(); // the probe is active from the next frame on
    }
    void TearDown() override {
        ZGUI::Manager::instance()->removeWindow(probe.get());
        frameLoop.reset();
    }

    eng::InputHub& events() { return frameLoop->input(); }
    // Engine touches are in design coordinates with the origin at the bottom left.
    static eng::Touch at(int id, float x, float y) {
        eng::Touch t;
        t.id = id;
        t.x = x;
        t.y = float(kHeight) - y;
        return t;
    }
    static std::vector<long> ids(bool finished) {
        ZGUI::MultiTouchTracker* tracker = ZGUI::MultiTouchTracker::instance();
        std::vector<long> out;
        if (finished) {
            tracker->resetIterateFinishedTouches();
            while (ZGUI::MultiTouch* t = tracker->iterateFinishedTouches()) {
                out.push_back(t->id);
            }
        } else {
            tracker->resetIterateTouches();
            while (ZGUI::MultiTouch* t = tracker->iterateTouches()) {
                out.push_back(t->id);
            }
        }
        return out;
    }

    goo_test::HeadlessFrameLoop frameLoop{kWidth, kHeight};
    GameApplication application;
    std::unique_ptr<Probe> probe;
};

using ZGUI::EVENT_CHARACTER;
using ZGUI::EVENT_KEY_DOWN;
using ZGUI::EVENT_KEY_UP;

TEST_F(InputPathTest, KeysBecomeKeyAndCharacterEvents) {
    using eng::KeyCode;
    struct Case {
        std::vector<KeyCode> held;
        KeyCode key;
        std::vector<Seen> expected; // on pressing `key`
        int heldToolkitKey;         // Input::isDown while pressed
    };
    const Case cases[] = {
        {{}, KeyCode::A, {{EVENT_KEY_DOWN, 25, 0, 0, 'a'}, {EVENT_CHARACTER, 0, 0, 0, 'a'}}, 25},
        {{KeyCode::LeftShift},
         KeyCode::A,
         {{EVENT_KEY_DOWN, 25, 0, 0, 'a'}, {EVENT_CHARACTER, 0, 0, 0, 'A'}},
         25},
        {{KeyCode::RightShift},
         KeyCode::Z,
         {{EVENT_KEY_DOWN, 50, 0, 0, 'z'}, {EVENT_CHARACTER, 0, 0, 0, 'Z'}},
         50},
        {{}, KeyCode::Left, {{EVENT_KEY_DOWN, 0, 0, 0, '?'}}, 0},
        {{}, KeyCode::Digit5, {{EVENT_KEY_DOWN, 66, 0, 0, '5'}, {EVENT_CHARACTER, 0, 0, 0, '5'}}, 66},
        {{KeyCode::LeftShift},
         KeyCode::Digit5,
         {{EVENT_KEY_DOWN, 66, 0, 0, '5'}, {EVENT_CHARACTER, 0, 0, 0, '%'}},
         66},
        {{}, KeyCode::Comma, {{EVENT_KEY_DOWN, 100, 0, 0, '?'}}, -1},
    };
    ZGUI::Input* input = ZGUI::Input::instance();
    for (const Case& c : cases) {
        for (KeyCode k : c.held) {
            events().keyPressed(k);
        }
        probe->takeEvents();
        events().keyPressed(c.key);
        EXPECT_EQ(probe->takeEvents(), c.expected) << int(c.key);
        if (c.heldToolkitKey >= 0) {
            EXPECT_TRUE(input->isDown(c.heldToolkitKey)) << int(c.key);
        }
        EXPECT_FALSE(input->isDown(56)) << "the first digit row is never held";

        events().keyReleased(c.key);
        const std::vector<Seen> released = probe->takeEvents();
        ASSERT_EQ(released.size(), 1u);
        EXPECT_EQ(released[0].type, EVENT_KEY_UP);
        EXPECT_EQ(released[0].detail, c.expected[0].detail);
        for (KeyCode k : c.held) {
            events().keyReleased(k);
        }
        for (int key = 0; key <= 100; ++key) {
            EXPECT_FALSE(input->isDown(key)) << "key " << key << " after " << int(c.key);
        }
    }
}

TEST_F(InputPathTest, TouchesFeedTheInputStateAndTheTracker) {
    using ZGUI::EVENT_MOUSE_DOWN;
    using ZGUI::EVENT_MOUSE_MOVE;
    using ZGUI::EVENT_MOUSE_UP;
    using ZGUI::EVENT_TOUCH;
    ZGUI::Input* input = ZGUI::Input::instance();

    events().touchBegan(at(0, 100, 200));
    EXPECT_EQ(probe->takeEvents(),
              (std::vector<Seen>{{EVENT_TOUCH, 0, 100, 200, 0}, {EVENT_MOUSE_DOWN, 0, 100, 200, 0}}));
    EXPECT_TRUE(KInput::getLeftButtonState());
    EXPECT_FALSE(input->isLeftMouseButtonDown()); // waits for the frame
    EXPECT_EQ(ids(false).size(), 1u);
    frameLoop.frame();
    EXPECT_TRUE(input->isLeftMouseButtonDown());
    EXPECT_EQ(input->getMouseX(), 100);
    EXPECT_EQ(input->getMouseY(), 200);

    // A second finger gives touch events only, and still moves the toolkit pointer.
    events().touchBegan(at(1, 300, 400));
    EXPECT_EQ(probe->takeEvents(), (std::vector<Seen>{{EVENT_TOUCH, 0, 300, 400, 0}}));
    events().touchMoved(at(0, 110, 210));
    EXPECT_EQ(probe->takeEvents(),
              (std::vector<Seen>{{EVENT_TOUCH, 1, 110, 210, 0}, {EVENT_MOUSE_MOVE, 0, 110, 210, 0}}));
    EXPECT_EQ(KInput::getMouseX(), 110);
    EXPECT_EQ(input->getMouseX(), 110); // moves are not queued
    EXPECT_EQ(ids(false).size(), 2u);

    events().touchEnded(at(0, 120, 220));
    EXPECT_EQ(probe->takeEvents(),
              (std::vector<Seen>{{EVENT_TOUCH, 2, 120, 220, 0}, {EVENT_MOUSE_UP, 0, 120, 220, 0}}));
    EXPECT_FALSE(KInput::getLeftButtonState());
    EXPECT_EQ(ids(false).size(), 1u);
    EXPECT_EQ(ids(true).size(), 1u);
    events().touchEnded(at(1, 300, 400));
    EXPECT_EQ(probe->takeEvents(), (std::vector<Seen>{{EVENT_TOUCH, 2, 300, 400, 0}}));
    EXPECT_TRUE(ids(false).empty());

    // Queued: the second finger's press, then the first's release; the second's
    // release emptied that queue, so it alone takes effect, in the next frame.
    frameLoop.frame();
    EXPECT_FALSE(input->isLeftMouseButtonDown());
    EXPECT_EQ(input->getMouseX(), 300);
    EXPECT_EQ(input->getMouseY(), 400);
    frameLoop.frame();
    EXPECT_FALSE(input->isLeftMouseButtonDown());
    EXPECT_EQ(input->getMouseX(), 300);
}

TEST_F(InputPathTest, TiltReachesTheInputState) {
    eng::Acceleration a;
    a.x = 0.25;
    a.y = 0.5;
    a.z = -1.0;
    events().acceleration(a);
    const std::vector<Seen> seen = probe->takeEvents();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, ZGUI::EVENT_ACCELEROMETER);
    // The platform turns the device axes into the screen's: x = device y, y = -device x.
    const ZGUI::Input* input = ZGUI::Input::instance();
    EXPECT_FLOAT_EQ(input->accelX, 0.5f);
    EXPECT_FLOAT_EQ(input->accelY, -0.25f);
    EXPECT_FLOAT_EQ(input->accelZ, -1.0f);
}

TEST_F(InputPathTest, RelativeModeHidesTheCursor) {
    ZGUI::Input* input = ZGUI::Input::instance();
    ZGUI::MouseCursor* cursor = ZGUI::Manager::instance()->getMouseCursor();
    input->setUseRelativeMouse(true);
    EXPECT_FALSE(cursor->isVisible());
    cursor->show();
    input->setUseRelativeMouse(true); // no change, so the cursor is left alone
    EXPECT_TRUE(cursor->isVisible());
    cursor->hide();
    input->setUseRelativeMouse(false);
    EXPECT_TRUE(cursor->isVisible());
}

// A headless run, frame by frame as the runner plays a script: a line of frame
// F is delivered just before frame F is drawn.
struct ScriptCase {
    const char* name;
    const char* script;
    std::vector<std::string> pointer;
};

class ScriptedTapTest : public InputPathTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptedTapTest, ReachesTheRootWindowOneChangePerFrame) {
    eng::InputScript script;
    std::string error;
    ASSERT_TRUE(eng::InputScript::parse(GetParam().script, script, error)) << error;
    eng::ScriptPlayer player(std::move(script));
    eng::BackendSignals signals;
    player.poll(*frameLoop, signals); // the tick of frame 0, which SetUp drew
    while (frameLoop->framesDrawn() < 40) {
        player.poll(*frameLoop, signals);
        frameLoop.frame();
    }
    EXPECT_EQ(probe->pointer, GetParam().pointer);
    ASSERT_FALSE(probe->eventFrames.empty());
    EXPECT_EQ(probe->eventFrames.front(), 30) << "the touch came before frame 30 was drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Taps, ScriptedTapTest,
    ::testing::Values(
        // Down and up before one frame: the press in the next frame, the release in the one after.
        ScriptCase{"InOneFrame",
                   "30 touch began 0 640 360\n30 touch ended 0 640 360\n",
                   {"pressed@31 640,360", "released@32 640,360"}},
        ScriptCase{"HeldThreeFrames",
                   "30 touch began 0 640 360\n33 touch ended 0 700 300\n",
                   {"pressed@31 640,360", "released@34 700,300"}}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

} // namespace
