/*
 * Plays text scripts of input events into a frame loop on the headless back end and checks which
 * listeners are called and which signals are raised on which frame. In the fixture start() has to
 * come first, as it parses the script and builds the loop; each tick() then collects the signals,
 * lets the script player add its events and draws one frame. The loop's count of drawn frames is
 * the clock the scripts are timed by. Separate tests use the script parser and the input hub on
 * their own, without a loop.
 */
#include "FrameCallback.h"
#include "FrameLoop.h"
#include "HeadlessBackend.h"
#include "InputScript.h"
#include "ScriptPlayer.h"
#include "Viewport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A frame loop on the headless back end with a script, driven tick by tick as the runner does.
class HeadlessInputTest : public ::testing::Test {
protected:
    void start(const std::string& scriptText) {
        eng::InputScript script;
        std::string error;
        ASSERT_TRUE(eng::InputScript::parse(scriptText, script, error)) << error;
        player = eng::ScriptPlayer(std::move(script));
        auto backend = std::make_unique<eng::HeadlessBackend>();
        // Kept as a plain pointer because the next line hands ownership to the frame loop; it is
        // valid as long as that loop exists.
        headless = backend.get();
        frameLoop = std::make_unique<eng::FrameLoop>(std::move(backend));
        ASSERT_TRUE(headless->open(*frameLoop, 200, 100));
        auto viewport = std::make_unique<eng::Viewport>(200, 100);
        viewport->setDesignResolution(100, 100, eng::ResolutionPolicy::ShowAll); // bars of 50 left and right
        frameLoop->setViewport(std::move(viewport));
        frameLoop->run(std::make_unique<eng::FrameCallback>());
    }

    // One tick: input, then a frame; returns the signals.
    eng::BackendSignals tick() {
        eng::BackendSignals signals = headless->pollEvents(*frameLoop, frameLoop->framesDrawn());
        // Runs before drawFrame raises the frame count, so a listener called from here sees the
        // number the script gave the event. The player adds to the signals the back end returned.
        player.poll(*frameLoop, signals);
        frameLoop->drawFrame(headless->nextFrameDelta(frameLoop->frameInterval()));
        return signals;
    }

    std::string at() const { return "@" + std::to_string(frameLoop->framesDrawn()); }

    eng::ScriptPlayer player;
    eng::HeadlessBackend* headless = nullptr;
    std::unique_ptr<eng::FrameLoop> frameLoop;
};

TEST_F(HeadlessInputTest, ScriptedTapArrivesOnItsFrameInDesignCoordinates) {
    start("# a tap\n"
          "3 touch began 1 100 25\n"
          "4 touch moved 1 110 25\n"
          "5 touch ended 1 110 25   # lifted\n"
          "5 key pressed Space\n");
    std::vector<std::string> seen;
    auto touch = std::make_shared<eng::TouchListener>();
    touch->onBegan = [&](const eng::Touch& t) {
        seen.push_back("began" + at() + " " + std::to_string(int(t.x)) + "," + std::to_string(int(t.y)));
        // Accepts the touch; without this the moved and ended calls would not reach the listener.
        return true;
    };
    touch->onMoved = [&](const eng::Touch& t) {
        seen.push_back("moved" + at() + " from " + std::to_string(int(t.previousX)) + " to " +
                       std::to_string(int(t.x)));
    };
    touch->onEnded = [&](const eng::Touch& t) {
        seen.push_back("ended" + at() + " id " + std::to_string(t.id));
    };
    auto keys = std::make_shared<eng::KeyboardListener>();
    keys->onPressed = [&](eng::KeyCode k) {
        seen.push_back(k == eng::KeyCode::Space ? "space" + at() : "?");
    };
    frameLoop->input().addListener(touch, 1);
    frameLoop->input().addListener(keys, 1);

    // Runs past the last event on frame 5, so an event delivered twice would appear as an extra
    // entry.
    for (int i = 0; i < 8; ++i) {
        tick();
    }
    // Frame (100, 25) from the top left is design (50, 75) from the bottom left.
    const std::vector<std::string> expected = {"began@3 50,75", "moved@4 from 50 to 60", "ended@5 id 1",
                                               "space@5"};
    // The scale is 1 with bars of 50, so x is 100 - 50 = 50 and later 110 - 50 = 60, and y is
    // flipped to 100 - 25 = 75.
    EXPECT_EQ(seen, expected);
}

TEST_F(HeadlessInputTest, BackgroundForegroundAndCloseComeAsSignals) {
    start("2 background\n4 foreground\n6 close\n");
    std::vector<int> background, foreground, quit;
    for (int i = 0; i < 8; ++i) {
        // The loop index equals the script's frame number because tick() draws whatever the
        // signals say, also between background and foreground. One entry per vector means that
        // each signal lasts a single tick.
        eng::BackendSignals s = tick();
        if (s.enteredBackground) {
            background.push_back(i);
        }
        if (s.enteredForeground) {
            foreground.push_back(i);
        }
        if (s.quit) {
            quit.push_back(i);
        }
    }
    EXPECT_EQ(background, std::vector<int>{2});
    EXPECT_EQ(foreground, std::vector<int>{4});
    EXPECT_EQ(quit, std::vector<int>{6});
}

TEST_F(HeadlessInputTest, AScriptEndingInTheBackgroundCloses) {
    start("1 background\n");
    EXPECT_FALSE(tick().quit);
    // The same tick that plays the background event also quits: it is the last event, so nothing
    // in the script could bring the program back to the foreground.
    EXPECT_TRUE(tick().quit);
}

TEST(InputScriptTest, BadLinesAreRefusedWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"x touch began 0 1 2", "line 1:"},
        {"\n-1 close", "line 2:"},
        {"1 touch began 0 1", "line 1:"},
        {"1 touch pressed 0 1 2", "unknown touch phase"},
        {"1 touch began zero 1 2", "line 1:"},
        {"1 key pressed Spacebar", "unknown key name"},
        {"1 key held A", "line 1:"},
        {"1 accel 0 0", "line 1:"},
        {"1 accel 0 1e300 0", "at most 1000"},
        {"1 touch began 0 1e39 2", "within a million pixels"},
        {"1 touch moved 0 5 -1000001", "within a million pixels"},
        {"1 close now", "no arguments"},
        {"1 jump", "unknown event"},
        {"1", "line 1:"},
    };
    for (const auto& c : cases) {
        eng::InputScript script;
        std::string error;
        EXPECT_FALSE(eng::InputScript::parse(c.first, script, error)) << c.first;
        // Looks for a part of the message only, so the rest of its wording is free to change.
        EXPECT_NE(error.find(c.second), std::string::npos) << c.first << " gave " << error;
    }
}

TEST(InputScriptTest, EventsAreSortedByFrameKeepingTheWrittenOrderWithinOne) {
    eng::InputScript script;
    std::string error;
    ASSERT_TRUE(
        eng::InputScript::parse("5 key pressed A\n2 accel 0.5 -1 0\n5 key released A\n", script, error));
    // Frame 2 moves ahead of the line written before it, while press and release, both on frame 5,
    // must not trade places or the key would end up held.
    ASSERT_EQ(script.events().size(), 3u);
    EXPECT_EQ(script.events()[0].kind, eng::ScriptEvent::Kind::Acceleration);
    EXPECT_DOUBLE_EQ(script.events()[0].acceleration.y, -1);
    EXPECT_EQ(script.events()[1].kind, eng::ScriptEvent::Kind::KeyPressed);
    EXPECT_EQ(script.events()[2].kind, eng::ScriptEvent::Kind::KeyReleased);
}

// Listeners run by priority, then by registration; a touch refused at began is not followed.
TEST(InputHubTest, PriorityOrderAndTouchClaims) {
    eng::InputHub inputHub;
    std::string log;
    auto make = [&](const std::string& name, bool follow) {
        auto listener = std::make_shared<eng::TouchListener>();
        // The name and the answer are captured by value since they are parameters of `make` and
        // gone when the listener is called; the log outlives the listeners and is captured by
        // reference.
        listener->onBegan = [&log, name, follow](const eng::Touch&) {
            log += name + "b ";
            return follow;
        };
        listener->onMoved = [&log, name](const eng::Touch&) { log += name + "m "; };
        listener->onEnded = [&log, name](const eng::Touch&) { log += name + "e "; };
        return listener;
    };
    auto late = make("late", true);
    auto first = make("first", true);
    auto second = make("second", true);
    auto refuses = make("refuses", false);
    // Added first but called last: lower numbers run earlier. The three listeners at priority 1
    // keep the order in which they were added.
    inputHub.addListener(late, 5);
    inputHub.addListener(first, 1);
    inputHub.addListener(refuses, 1);
    inputHub.addListener(second, 1);

    eng::Touch touch;
    inputHub.touchBegan(touch);
    inputHub.touchMoved(touch);
    // Removed in the middle of a touch it had accepted, so it gets the move but not the end.
    inputHub.removeListener(second.get());
    inputHub.touchEnded(touch);
    inputHub.touchMoved(touch); // ended: nobody follows it any more
    EXPECT_EQ(log, "firstb refusesb secondb lateb firstm secondm latem firste latee ");
}

} // namespace
