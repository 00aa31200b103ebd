/*
 * Tests the life of touches, from their first message through a list of finished ones until they
 * are forgotten. touch() feeds events to the tracker singleton, advance() moves the shared game
 * clock, and clearOld() applies the time limits, so nothing expires until it is called. The
 * results are read through the tracker's own iterations, which must be reset before each pass.
 */
#include "MultiTouchTracker.h"
#include "DEvent.h"
#include "KMiscTools.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ZGUI::MultiTouch;
using ZGUI::MultiTouchTracker;

class MultiTouchTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MultiTouchTracker::deleteInstance();
        ZGUI::Timer::deleteInstance();
        // Made at once, so that a timer already exists when advance() first moves the clock.
        ZGUI::Timer::instance();
    }
    void TearDown() override {
        MultiTouchTracker::deleteInstance();
        ZGUI::Timer::deleteInstance();
    }

    // Moves the frame timer's total time on by whole seconds of game clock.
    static void advance(double seconds) {
        // The clock has to move before the timer's update, which picks up the new time.
        KMiscTools::incrementMillisecondsBySeconds(seconds);
        ZGUI::Timer::instance()->update();
    }
    static double now() { return ZGUI::Timer::instance()->getTotalTime(); }

    // Phase 0 begins a touch, 1 moves it and 2 ends it.
    static void touch(long id, long phase, long x, long y) {
        ZGUI::DEvent event;
        event.type = ZGUI::EVENT_TOUCH;
        event.id = id;
        event.phase = phase;
        event.touchX = x;
        event.touchY = y;
        MultiTouchTracker::instance()->touchMessage(event);
    }

    static std::vector<long> activeIds() {
        return ids(&MultiTouchTracker::resetIterateTouches, &MultiTouchTracker::iterateTouches);
    }
    static std::vector<long> finishedIds() {
        return ids(&MultiTouchTracker::resetIterateFinishedTouches,
                   &MultiTouchTracker::iterateFinishedTouches);
    }
    // The ids one of the tracker's iterations gives, in its order.
    static std::vector<long> ids(void (MultiTouchTracker::*reset)(),
                                 MultiTouch* (MultiTouchTracker::*next)()) {
        std::vector<long> out;
        MultiTouchTracker* tracker = MultiTouchTracker::instance();
        (tracker->*reset)();
        while (MultiTouch* t = (tracker->*next)()) {
            out.push_back(t->id);
        }
        return out;
    }
};

TEST_F(MultiTouchTrackerTest, TouchBeginsMovesAndEnds) {
    advance(1);
    const double began = now();
    touch(4, 0, 10, 20);
    advance(1);
    touch(4, 1, 30, 40);

    MultiTouchTracker* tracker = MultiTouchTracker::instance();
    tracker->resetIterateTouches();
    const MultiTouch* t = tracker->iterateTouches();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->startX, 10);
    EXPECT_EQ(t->startY, 20);
    EXPECT_EQ(t->currentX, 30);
    EXPECT_EQ(t->currentY, 40);
    EXPECT_EQ(t->startTime, began);
    EXPECT_EQ(t->lastUpdateTime, now());
    // Zero marks a touch that has not ended.
    EXPECT_EQ(t->endTime, 0);
    EXPECT_EQ(tracker->iterateTouches(), nullptr);

    advance(1);
    touch(4, 2, 50, 60);
    EXPECT_TRUE(activeIds().empty());
    tracker->resetIterateFinishedTouches();
    // Fetched again, since ending the touch moves it to the finished list. Its start time goes
    // with it.
    t = tracker->iterateFinishedTouches();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->currentX, 50);
    EXPECT_EQ(t->endTime, now());
    EXPECT_EQ(t->startTime, began);
}

TEST_F(MultiTouchTrackerTest, EndOfUnknownTouchIsFinishedAtOnce) {
    touch(9, 2, 5, 5);
    EXPECT_TRUE(activeIds().empty());
    EXPECT_EQ(finishedIds(), std::vector<long>{9});
}

// Touch 1 ends at 1 s and touch 2 at 2 s. At 4 s their ages are 3 and 2, and a touch goes only
// when older than 3. At 4.5 s touch 1 is 3.5 s old and goes; at 5.5 s touch 2 follows.
TEST_F(MultiTouchTrackerTest, FinishedTouchesKeptForThreeSeconds) {
    advance(1);
    touch(1, 0, 0, 0);
    touch(1, 2, 0, 0);
    advance(1);
    touch(2, 2, 0, 0);
    advance(2);
    MultiTouchTracker::instance()->clearOld();
    EXPECT_EQ(finishedIds(), (std::vector<long>{1, 2})); // touch 1 ended exactly 3 s ago
    advance(0.5);
    MultiTouchTracker::instance()->clearOld();
    EXPECT_EQ(finishedIds(), std::vector<long>{2});
    advance(1);
    MultiTouchTracker::instance()->clearOld();
    EXPECT_TRUE(finishedIds().empty());
}

// Touch 7 began first, so the order comes from the id and not from the age. Both count as ended
// when clearOld() finds them, so 25 silent seconds do not remove them from the finished list.
TEST_F(MultiTouchTrackerTest, SilentTouchesEndOnePerCallSmallerIdFirst) {
    touch(7, 0, 0, 0);
    touch(3, 0, 0, 0);
    advance(25);
    MultiTouchTracker* tracker = MultiTouchTracker::instance();
    tracker->clearOld();
    EXPECT_EQ(activeIds(), std::vector<long>{7});
    EXPECT_EQ(finishedIds(), std::vector<long>{3});
    tracker->clearOld();
    EXPECT_TRUE(activeIds().empty());
    EXPECT_EQ(finishedIds(), (std::vector<long>{3, 7}));
}

// At 25 s touch 1 has been silent for 10 s and stays, while touch 2 has been silent for all 25 and
// ends. The second call shows that touch 1 was not just waiting its turn.
TEST_F(MultiTouchTrackerTest, MovingTouchIsNotStale) {
    touch(1, 0, 0, 0);
    touch(2, 0, 0, 0);
    advance(15);
    touch(1, 1, 5, 5);
    advance(10);
    MultiTouchTracker::instance()->clearOld();
    EXPECT_EQ(activeIds(), std::vector<long>{1});
    MultiTouchTracker::instance()->clearOld();
    EXPECT_EQ(activeIds(), std::vector<long>{1});
}

// The tracker does not stop at twenty touches, and id 0 is as good as any other.
TEST_F(MultiTouchTrackerTest, TwentyFirstTouchStillTracked) {
    std::vector<long> expected;
    for (long id = 0; id < 21; ++id) {
        touch(id, 0, id, id);
        expected.push_back(id);
    }
    EXPECT_EQ(activeIds(), expected);
}

TEST_F(MultiTouchTrackerTest, IterationSurvivesTouchesLeaving) {
    for (long id = 1; id <= 3; ++id) {
        touch(id, 0, 0, 0);
    }
    MultiTouchTracker* tracker = MultiTouchTracker::instance();
    tracker->resetIterateTouches();
    ASSERT_EQ(tracker->iterateTouches()->id, 1);
    touch(2, 2, 0, 0); // the touch the iteration would visit next
    ASSERT_EQ(tracker->iterateTouches()->id, 3);
    EXPECT_EQ(tracker->iterateTouches(), nullptr);

    advance(5);
    // Reset before clearOld(), so the iteration stands at touch 2 when that is removed for being 5
    // s old. It must end, not return the removed touch.
    tracker->resetIterateFinishedTouches();
    MultiTouchTracker::instance()->clearOld();
    EXPECT_EQ(tracker->iterateFinishedTouches(), nullptr);
}

} // namespace
