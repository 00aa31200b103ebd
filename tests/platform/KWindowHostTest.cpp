/*
 * Checks the window that turns engine input into event records and clip or view changes into
 * renderer state. Tests feed touches, keys and acceleration into a headless frame loop; the
 * window's listeners translate them and hand records to a callback, which stores copies for
 * comparison. The first finger also acts as the mouse, and a simulated clock decides how long it
 * keeps that role. Clip changes are only queued on the renderer, so the clip fixture has to run
 * them before it looks at the viewport. The renderer pointer, the clip pools and the matrix stack
 * are static and must be put back between tests.
 */
#include "KWindowHost.h"
#include "Device.h"
#include "Events.h"
#include "HeadlessFrameLoop.h"
#include "KCore.h"
#include "KEvent.h"
#include "KGraphicHost.h"
#include "KMatrix.h"
#include "KMiscTools.h"
#include "Viewport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// What one record said, in a form that compares in one line.
struct Sent {
    // Touch records fill only the touch position and mouse records only the mouse position, so one
    // x, y pair serves both.
    int64_t type;
    int64_t phase; // touches only, else -1
    int64_t x, y;  // mouse or touch position
    bool operator==(const Sent& o) const {
        return type == o.type && phase == o.phase && x == o.x && y == o.y;
    }
};

// Lets a failed comparison print the records as readable tuples.
std::ostream& operator<<(std::ostream& out, const Sent& s) {
    return out << "{" << s.type << "," << s.phase << "," << s.x << "," << s.y << "}";
}

// Short names keep the expected sequences readable. In touch records the phase is 0 for began, 1
// for moved and 2 for ended.
const int64_t T = K_EVENT_TOUCH, DOWN = K_EVENT_MOUSEDOWN, UP = K_EVENT_MOUSEUP, MOVE = K_EVENT_MOUSEMOVE;

class KWindowHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The millisecond count that advanceSeconds moves is static, so it is set up afresh before
        // each test.
        KMiscTools::cleanup();
        KMiscTools::initMiscTools();
        window.reset(static_cast<KWindowHost*>(KCore::createKWindow(0)));
        window->createGameWindow(kWidth, kHeight, 32, true, "test", 0);
        window->setKCallBack([this](KEvent* e) {
            // The record is copied, so nothing depends on how long the event passed in lives.
            records.push_back(*e);
            return true;
        });
    }

    // Engine touches take design coordinates with the origin at the bottom left.
    eng::Touch touch(int id, float x, float y, float prevX = 0, float prevY = 0) {
        eng::Touch t;
        t.id = id;
        t.x = x;
        // Tests give positions with the origin at the top left. A y of 20 goes in as 768 - 20 =
        // 748, and the window's own flip must bring back 20.
        t.y = float(kHeight) - y;
        t.previousX = prevX;
        t.previousY = float(kHeight) - prevY;
        return t;
    }
    void began(int id, float x, float y) { frameLoop->input().touchBegan(touch(id, x, y)); }
    void moved(int id, float x, float y) { frameLoop->input().touchMoved(touch(id, x, y)); }
    void ended(int id, float x, float y) { frameLoop->input().touchEnded(touch(id, x, y)); }
    void advanceSeconds(double s) { KMiscTools::incrementMillisecondsBySeconds(s); }

    std::vector<Sent> sent() {
        std::vector<Sent> out;
        for (const KEvent& e : records) {
            bool isTouch = e.type == K_EVENT_TOUCH;
            out.push_back({e.type, isTouch ? e.touchPhase : -1, isTouch ? e.touchX : e.mouseX,
                           isTouch ? e.touchY : e.mouseY});
        }
        // Reading also empties the list, so each call returns only what came since the last one.
        // Some tests call it just to discard records.
        records.clear();
        return out;
    }

    // Members are destroyed in reverse order, so the window goes first and can still remove its
    // listeners from the frame loop.
    goo_test::HeadlessFrameLoop frameLoop{kWidth, kHeight};
    std::unique_ptr<KWindowHost> window;
    std::vector<KEvent> records;
};

TEST_F(KWindowHostTest, TapWithinAndAfterThirtySecondsOfThePrimaryStart) {
    began(0, 10, 20);
    ended(0, 10, 20);
    EXPECT_EQ(sent(),
              (std::vector<Sent>{{T, 0, 10, 20}, {DOWN, -1, 10, 20}, {T, 2, 10, 20}, {UP, -1, 10, 20}}));

    // A touch that begins 31 seconds after the last primary touch started is preceded by an extra
    // mouse up at the new position, although that earlier finger has long been lifted.
    advanceSeconds(31);
    began(0, 30, 40);
    ended(0, 30, 40);
    EXPECT_EQ(sent(),
              (std::vector<Sent>{
                  {T, 0, 30, 40}, {UP, -1, 30, 40}, {DOWN, -1, 30, 40}, {T, 2, 30, 40}, {UP, -1, 30, 40}}));
}

TEST_F(KWindowHostTest, EveryMouseRecordCarriesTheLeftButton) {
    began(0, 1, 2);
    moved(0, 3, 4);
    ended(0, 3, 4);
    for (const KEvent& e : records) {
        if (e.type != K_EVENT_TOUCH) {
            EXPECT_EQ(e.mouseButton, 1) << e.type;
        }
    }
}

TEST_F(KWindowHostTest, PositionsAreTruncatedAndFlipped) {
    eng::Touch t;
    t.id = 0;
    t.x = 10.7f;
    // The value is cut before it is flipped: 700.2 becomes 700 and then 768 - 700 = 68. Flipping
    // first would give 67.8 and so 67.
    t.y = 700.2f;
    t.previousX = 5.5f;
    t.previousY = 600.9f;
    frameLoop->input().touchBegan(t);
    frameLoop->input().touchMoved(t);
    ASSERT_EQ(records.size(), 4u); // began, mouse down, moved, mouse move
    // Each touch record comes before its mouse record, so the moved touch is at index 2.
    const KEvent& move = records[2];
    EXPECT_EQ(move.touchX, 10);
    EXPECT_EQ(move.touchY, kHeight - 700);
    EXPECT_EQ(move.touchPrevX, 5);
    EXPECT_EQ(move.touchPrevY, kHeight - 600);
    EXPECT_EQ(records[0].touchPrevX, 0); // none on began
    EXPECT_EQ(records[0].touchPrevY, 0);
    EXPECT_EQ(records[0].mouseX, 0); // touch records carry no mouse position
}

TEST_F(KWindowHostTest, ASecondFingerNeverBecomesPrimary) {
    began(0, 10, 10);
    began(1, 50, 50);
    ended(0, 10, 10);
    // The first finger has gone, but the second does not take over the mouse: its move and its end
    // give touch records only.
    moved(1, 60, 60);
    ended(1, 60, 60);
    EXPECT_EQ(sent(), (std::vector<Sent>{{T, 0, 10, 10},
                                         {DOWN, -1, 10, 10},
                                         {T, 0, 50, 50},
                                         {T, 2, 10, 10},
                                         {UP, -1, 10, 10},
                                         {T, 1, 60, 60},
                                         {T, 2, 60, 60}}));
    // With no finger left on the screen, the next one to touch becomes primary again.
    began(2, 70, 70);
    EXPECT_EQ(sent(), (std::vector<Sent>{{T, 0, 70, 70}, {DOWN, -1, 70, 70}}));
}

TEST_F(KWindowHostTest, EndingTheMiddleOfThreeTouchesShiftsTheIndex) {
    began(0, 1, 1);
    began(1, 2, 2);
    began(2, 3, 3);
    records.clear();
    ended(1, 2, 2);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].touchIndex, 1);
    // An ending touch is still counted in its own record. Only afterwards does the list shrink,
    // and the third finger moves from index 2 to index 1.
    EXPECT_EQ(records[0].touchCount, 3);
    records.clear();
    moved(2, 4, 4);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].touchIndex, 1);
    EXPECT_EQ(records[0].touchCount, 2);
}

TEST_F(KWindowHostTest, AFingerHeldThirtyOneSecondsLosesPrimary) {
    began(0, 10, 10);
    advanceSeconds(31);
    sent();
    // The new finger takes over the mouse, because the old one has held it too long. The mouse
    // goes up and down again at the new position, and the later end of the old finger sends no
    // mouse up.
    began(1, 80, 90);
    EXPECT_EQ(sent(), (std::vector<Sent>{{T, 0, 80, 90}, {UP, -1, 80, 90}, {DOWN, -1, 80, 90}}));
    ended(0, 10, 10);
    EXPECT_EQ(sent(), (std::vector<Sent>{{T, 2, 10, 10}}));
}

TEST_F(KWindowHostTest, UnknownTouchesSendNothing) {
    // No touch with this id ever began, so there is nothing to move, end or cancel.
    moved(5, 1, 1);
    ended(5, 1, 1);
    frameLoop->input().touchCancelled(touch(5, 1, 1));
    EXPECT_TRUE(records.empty());
}

TEST_F(KWindowHostTest, ALostEndDoesNotLeaveTheTouchBehind) {
    began(0, 10, 10);
    // The engine reuses id 0 only after its end, which was lost here.
    began(0, 20, 20);
    EXPECT_EQ(window->getActiveTouches().size(), 1u);
    EXPECT_EQ(sent(),
              (std::vector<Sent>{
                  {T, 0, 10, 10}, {DOWN, -1, 10, 10}, {UP, -1, 20, 20}, {T, 0, 20, 20}, {DOWN, -1, 20, 20}}));
    EXPECT_EQ(window->getPrimaryTrackId(), window->getActiveTouches().front().trackId);
}

TEST_F(KWindowHostTest, TwentyFirstTouchIsTrackedLikeTheOthers) {
    for (int i = 0; i < 21; ++i) {
        // Each new finger goes to the end of the list, so the 21st has index 20.
        began(i, float(i), float(i));
    }
    EXPECT_EQ(window->getActiveTouches().size(), 21u);
    EXPECT_EQ(records.back().touchCount, 21);
    EXPECT_EQ(records.back().touchIndex, 20);
}

TEST_F(KWindowHostTest, TrackIdsWrapAfterOneMillion) {
    int id = -1;
    // The ids start at 0 in a new window, so 1000001 calls are needed to reach 1000000, the last
    // id before the count starts again.
    for (int i = 0; i <= 1000000; ++i) {
        id = window->fetchNewTouchTrackID();
    }
    EXPECT_EQ(id, 1000000);
    EXPECT_EQ(window->fetchNewTouchTrackID(), 0);
    EXPECT_EQ(window->fetchNewTouchTrackID(), 1);
}

TEST_F(KWindowHostTest, KeysSendKeyDownThenTheShiftedCharacter) {
    struct Case {
        std::vector<eng::KeyCode> held;
        eng::KeyCode key;
        std::vector<std::pair<int64_t, char>> expected;
    } cases[] = {
        {{}, eng::KeyCode::A, {{K_EVENT_KEYDOWN, 'a'}, {K_EVENT_CHARACTER, 'a'}}},
        {{eng::KeyCode::LeftShift}, eng::KeyCode::A, {{K_EVENT_KEYDOWN, 'a'}, {K_EVENT_CHARACTER, 'A'}}},
        {{}, eng::KeyCode::Left, {{K_EVENT_KEYDOWN, '?'}}},
    };
    for (const Case& c : cases) {
        for (eng::KeyCode k : c.held) {
            frameLoop->input().keyPressed(k);
        }
        // The keys held down sent records of their own, which do not belong to the case.
        records.clear();
        frameLoop->input().keyPressed(c.key);
        std::vector<std::pair<int64_t, char>> got;
        for (const KEvent& e : records) {
            got.push_back({e.type, e.typedChar});
        }
        EXPECT_EQ(got, c.expected) << int(c.key);
        EXPECT_EQ(records[0].platformKeyCode, int(c.key));
        if (records.size() > 1) {
            // The character record carries nothing but its type and character.
            KEvent bare;
            bare.type = K_EVENT_CHARACTER;
            bare.typedChar = records[1].typedChar;
            // All bytes are compared, so the check also covers fields that are added to the event
            // later.
            EXPECT_EQ(std::memcmp(&bare, &records[1], sizeof(KEvent)), 0);
        }
        frameLoop->input().keyReleased(c.key);
        // Without this, Shift would still be held in the next case.
        for (eng::KeyCode k : c.held) {
            frameLoop->input().keyReleased(k);
        }
    }
}

TEST_F(KWindowHostTest, AccelerationAxesAreTurned) {
    eng::Acceleration a;
    a.x = 0.25;
    a.y = 0.5;
    a.z = -1;
    frameLoop->input().acceleration(a);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].type, K_EVENT_ACCELEROMETER);
    // The axes are turned by a quarter: x takes the engine's y, y takes its negated x, and z stays
    // as it is.
    EXPECT_FLOAT_EQ(records[0].accelX, 0.5f);
    EXPECT_FLOAT_EQ(records[0].accelY, -0.25f);
    EXPECT_FLOAT_EQ(records[0].accelZ, -1.0f);
}

TEST_F(KWindowHostTest, WithoutACallbackNothingIsDelivered) {
    window->setKCallBack(nullptr);
    began(0, 1, 1);
    EXPECT_TRUE(records.empty());
    // Only delivery depends on the callback. The touch is tracked all the same, so the list is
    // right once a callback is set again.
    EXPECT_EQ(window->getActiveTouches().size(), 1u);
}

TEST_F(KWindowHostTest, DestructionRemovesTheListeners) {
    window.reset();
    began(0, 1, 1); // reaches no deleted window
    EXPECT_TRUE(records.empty());
}

TEST_F(KWindowHostTest, CreateGameWindowSetsTheDesignSize) {
    EXPECT_EQ(frameLoop->viewport()->designWidth(), kWidth);
    EXPECT_EQ(frameLoop->viewport()->designHeight(), kHeight);
    EXPECT_NEAR(frameLoop->frameInterval(), 1.0 / 60.0, 1e-9);
    EXPECT_EQ(window->getWindowWidth(), kWidth);
    EXPECT_EQ(window->getDesktopWidth(), kWidth);
}

TEST_F(KWindowHostTest, FrameRateAndQuitAreSafe) {
    window->setMaxFrameRate(0);
    // A rate of 0 is remembered but leaves the frame interval alone, where dividing by it would
    // give no usable interval.
    EXPECT_NEAR(frameLoop->frameInterval(), 1.0 / 60.0, 1e-9);
    EXPECT_EQ(window->getMaxFrameRate(), 0);
    window->setMaxFrameRate(30);
    EXPECT_NEAR(frameLoop->frameInterval(), 1.0 / 30.0, 1e-9);

    // Passing false must not end the loop.
    window->setQuit(false);
    EXPECT_FALSE(frameLoop->hasEnded());
    EXPECT_FALSE(window->isQuit());
    window->terminate();
    EXPECT_TRUE(frameLoop->hasEnded());
    EXPECT_TRUE(window->isQuit());
}

TEST_F(KWindowHostTest, FixedAnswers) {
    EXPECT_FALSE(window->getAccelerationCap());
    EXPECT_DOUBLE_EQ(window->getFrameTime(), 16.666666666666668);
    long w = 5, h = 5;
    EXPECT_TRUE(window->getMaxTextureSize(w, h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);

    char buffer[4] = {'x', 'x', 'x', 'x'};
    // The pointer is set one past the start so that a stray write on either side of it would show.
    window->getAdapterName(buffer + 1, 0); // no room: nothing is written
    EXPECT_EQ(std::string(buffer, 4), "xxxx");
    // With room for three characters the name comes back empty, and the byte past that room keeps
    // its 'x'.
    window->getAdapterName(buffer, 3);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[3], 'x');
}

TEST_F(KWindowHostTest, SafeAreaInsetsAreTheSmallerOfFivePercentAndTheCutout) {
    struct Case {
        float frameWidth, frameHeight;
        int cutout, waterfall;
        long height;
        float side, topBottom;
    } cases[] = {
        {2400, 1080, 80, 0, 1080, 80, 0},
        {2400, 1080, 200, 0, 1080, 120, 0},
        {2400, 1080, 80, 300, 540, 40, 60},
        {0, 1080, 80, 80, 1080, 0, 0}, // no engine window: no insets, no division by zero
    };
    // The limit is 5 percent of the frame's width: 2400 gives 120, so a cutout of 80 stays and one
    // of 200 becomes 120. The result is then scaled to the asked height: at 540 of 1080 the cutout
    // of 80 gives 40 at the sides, and the waterfall of 300, limited to 120, gives 60 at top and
    // bottom.
    for (const Case& c : cases) {
        frameLoop->viewport()->setFrameSize(c.frameWidth, c.frameHeight);
        frameLoop->device().setInsets(c.waterfall, c.cutout);
        KWindowHost::setupSafeAreaInsets(0, c.height);
        EXPECT_TRUE(KWindowHost::safeAreaInsetSet);
        EXPECT_FLOAT_EQ(KWindowHost::safeAreaInsetLeftPixels, c.side) << c.cutout;
        EXPECT_FLOAT_EQ(KWindowHost::safeAreaInsetRightPixels, c.side);
        EXPECT_FLOAT_EQ(KWindowHost::safeAreaInsetTopPixels, c.topBottom);
        EXPECT_FLOAT_EQ(KWindowHost::safeAreaInsetBottomPixels, c.topBottom);
    }
}

// The clip changes queued on the frame's renderer, applied in order to the viewport.
class KWindowHostClipTest : public KWindowHostTest {
protected:
    void SetUp() override {
        KWindowHostTest::SetUp();
        // The static pointer refers to this test's own frame loop, so TearDown has to clear it
        // before that loop is destroyed.
        KGraphicHost::hostRenderer = &frameLoop->renderer();
        KGraphicHost::resetHostCommandClipPools();
        // Leaves out commands queued while the window was being made, which would spoil the
        // counts.
        frameLoop->renderer().clearPending();
    }
    void TearDown() override { KGraphicHost::hostRenderer = nullptr; }
    // Runs the queued clip commands; returns how many there were.
    size_t applyQueued() {
        // A clip change reaches the viewport only when its callback runs. Commands of other kinds
        // are dropped without being counted.
        size_t count = 0;
        for (const eng::RenderCommand& c : frameLoop->renderer().pending()) {
            if (c.kind == eng::RenderCommand::Kind::Custom) {
                c.callback();
                ++count;
            }
        }
        frameLoop->renderer().clearPending();
        return count;
    }
};

TEST_F(KWindowHostClipTest, RectanglesAreClampedAndFlipped) {
    struct Case {
        long x1, y1, x2, y2;
        eng::Rect expected; // origin bottom left
    } cases[] = {
        {-10, -10, 5000, 5000, {0, 0, kWidth, kHeight}},
        {10, 20, 110, 220, {10, kHeight - 220, 100, 200}},
        {0, 700, 50, 800, {0, 0, 50, 68}},
    };
    // Edges are first held inside the window, then y is turned to count from the bottom. In the
    // last case y2 goes from 800 to 768, which leaves a height of 68 starting at 0.
    for (const Case& c : cases) {
        window->setClipRect(true, c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(applyQueued(), 1u);
        const eng::Rect& box = frameLoop->viewport()->scissor();
        EXPECT_TRUE(frameLoop->viewport()->isScissorEnabled());
        EXPECT_EQ(box.x, c.expected.x) << c.x1;
        EXPECT_EQ(box.y, c.expected.y) << c.y1;
        EXPECT_EQ(box.width, c.expected.width) << c.x2;
        EXPECT_EQ(box.height, c.expected.height) << c.y2;
    }
}

TEST_F(KWindowHostClipTest, SwitchingOffTwiceQueuesOneDisable) {
    window->setClipRect(true, 0, 0, 10, 10);
    window->setClipRect(false, 0, 0, 0, 0);
    window->setClipRect(false, 0, 0, 0, 0);
    // One command switches the clip on and one switches it off. The second switching off changes
    // nothing and queues nothing.
    EXPECT_EQ(applyQueued(), 2u);
    EXPECT_FALSE(frameLoop->viewport()->isScissorEnabled());
}

TEST_F(KWindowHostClipTest, TheEleventhChangeOfAFrameIsDropped) {
    for (int i = 0; i < 11; ++i) {
        window->setClipRect(true, 0, 0, 10 + i, 10);
    }
    EXPECT_EQ(applyQueued(), 10u);
    // The widths run from 10 to 20. The change to 20 comes eleventh and is lost, so the tenth,
    // with 19, stays in force.
    EXPECT_EQ(frameLoop->viewport()->scissor().width, 19);
}

TEST_F(KWindowHostClipTest, WorldViewTurnsAndZoomsAboutTheWindowCentre) {
    window->setClipRect(true, 0, 0, 10, 10);
    window->setWorldView(5, -5, 0, 2, false);
    // One command is the clip set above, the other is its removal by setWorldView.
    EXPECT_EQ(applyQueued(), 2u); // the clip is switched off first
    float x = kWidth / 2, y = kHeight / 2, z = 0;
    KGraphicHost::getCurrentMatrix().transformPoint(x, y, z);
    // The window's centre is the fixed point of turn and zoom, so it only shifts, from (512, 384)
    // to (517, 379). The corner at x 0 is 512 left of the centre, twice that after the zoom: 512 -
    // 1024 + 5 = -507.
    EXPECT_FLOAT_EQ(x, kWidth / 2 + 5);
    EXPECT_FLOAT_EQ(y, kHeight / 2 - 5);
    float cornerX = 0, cornerY = 0;
    KGraphicHost::getCurrentMatrix().transformPoint(cornerX, cornerY, z);
    EXPECT_FLOAT_EQ(cornerX, 5 - kWidth / 2);
    window->setDefaultWorldView();
    EXPECT_EQ(KGraphicHost::getCurrentMatrix(), eng::Matrix4::identity());
}

TEST_F(KWindowHostClipTest, WorldMatrixIsAppliedInTheFlippedFrame) {
    KMatrix move;
    move.translation(5, 7, 0);
    window->setWorldMatrix(&move);
    float x = 1, y = 2, z = 0;
    KGraphicHost::getCurrentMatrix().transformPoint(x, y, z);
    // The point (1, 2) moves by (5, 7) to (6, 9), so y must count downwards here in spite of the
    // engine's upward axis.
    EXPECT_FLOAT_EQ(x, 6);
    EXPECT_FLOAT_EQ(y, 9);
    // Only at the base of the matrix stack.
    KGraphicHost::pushHostMatrix();
    // With a matrix pushed, the call must leave the current matrix alone.
    window->setDefaultWorldView();
    EXPECT_FALSE(KGraphicHost::getCurrentMatrix() == eng::Matrix4::identity());
    KGraphicHost::popHostMatrix();
    // Back at the base the reset works again. It is needed here because the stack is static and
    // would carry the translation into later tests.
    window->setDefaultWorldView();
}

} // namespace
