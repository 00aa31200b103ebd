/*
 * Steps a clock by hand and checks what is worked out from it: the published frame time, the
 * total, the frame rate, rate switches, and the emit and egg timers. frame() advances the clock
 * and then updates the timer, so a frame lasts exactly as long as the test says. The clock, the
 * timer and the egg timer list are shared by the whole process, so they are reset around each
 * test.
 */
#include "Timer.h"
#include "EggTimer.h"
#include "EggTimers.h"
#include "EmitTimer.h"
#include "KMiscTools.h"

#include <gtest/gtest.h>

using ZGUI::Timer;

namespace {

// A fresh clock and timer for each test.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        KMiscTools::cleanup();
        KMiscTools::initMiscTools();
        // The old timer goes after the clock is reset, so the new one starts from the fresh clock.
        Timer::deleteInstance();
        timer = Timer::instance();
    }
    void TearDown() override {
        Timer::deleteInstance();
        ZGUI::EggTimers::deleteInstance();
    }
    // The clock must move first, or update() would find no time passed.
    void frame(double seconds) {
        KMiscTools::incrementMillisecondsBySeconds(seconds);
        timer->update();
    }
    Timer* timer = nullptr;
};

TEST_F(TimerTest, FrameTimeIsClampedButTotalTimeIsRaw) {
    // The published delta is held between 0.001 and 0.05 seconds, and values between them pass
    // unchanged.
    struct Case {
        double raw, published;
    } cases[] = {{0.2, 0.05}, {0.0002, 0.001}, {0.02, 0.02}, {0.0, 0.001}};
    // Sums the raw times: 0.2202 over the four frames, where the published ones would give 0.072.
    double total = 0;
    for (const Case& c : cases) {
        frame(c.raw);
        total += c.raw;
        EXPECT_DOUBLE_EQ(Timer::staticDeltaT, c.published) << c.raw;
        EXPECT_FLOAT_EQ(Timer::staticDeltaTFloat, float(c.published));
        EXPECT_NEAR(timer->getTotalTime(), total, 1e-12);
    }
}

TEST_F(TimerTest, SpeedScalesThePublishedDeltaNotTheFrameRate) {
    timer->setSpeed(0.5);
    for (int i = 0; i < 101; ++i) {
        frame(0.02);
    }
    // Half speed turns 0.02 into 0.01, while the frame rate stays 1 / 0.02 = 50.
    EXPECT_NEAR(Timer::staticDeltaT, 0.01, 1e-9);
    EXPECT_NEAR(timer->getOriginalDeltaT(), 0.02, 1e-9);
    EXPECT_NEAR(timer->getFrameRate(), 50.0, 1e-6);
}

TEST_F(TimerTest, SixtiethsOfASecondAreNotRoundedToWholeMilliseconds) {
    for (int i = 0; i < 60; ++i) {
        frame(1.0 / 60.0);
        EXPECT_NEAR(Timer::staticDeltaT, 1.0 / 60.0, 1e-9);
    }
    // Frames rounded to 17 ms would add up to 1020 here, and frames cut to 16 ms to 960.
    EXPECT_NEAR(KMiscTools::getMilliseconds(), 1000.0, 1e-6);
}

TEST_F(TimerTest, AlternatingSixteenAndThirtyThreeMsFramesCountAsSwitches) {
    frame(0.016);
    for (int i = 1; i <= 7; ++i) {
        frame(i % 2 ? 0.033 : 0.016);
    }
    // The loop starts and ends on 33 ms, so each of its seven frames is a switch. The eighth,
    // below, tips the decision.
    EXPECT_EQ(timer->countNumberOfFrameRateSwitches(), 7);
    EXPECT_FALSE(timer->shouldSwitchToLowFrameRate());
    frame(0.016);
    EXPECT_TRUE(timer->shouldSwitchToLowFrameRate());

    // Steady frames push the switches out of the 120-frame history.
    for (int i = 0; i < 119; ++i) {
        frame(0.016);
    }
    // Only the last step from 33 to 16 ms is still in the history; one more frame drops it.
    EXPECT_EQ(timer->countNumberOfFrameRateSwitches(), 1);
    frame(0.016);
    EXPECT_EQ(timer->countNumberOfFrameRateSwitches(), 0);
}

TEST_F(TimerTest, EmitTimerCarriesTheRemainderExactly) {
    ZGUI::EmitTimer emit(2.0);
    int emitted = 0;
    std::vector<int> emitFrames;
    for (int i = 1; i <= 100; ++i) {
        frame(0.016);
        int n = emit.update();
        EXPECT_LE(n, 1);
        if (n) {
            emitFrames.push_back(i);
        }
        emitted += n;
    }
    // 100 frames of 16 ms are 1.6 s: three emits, at frames 32, 63 and 94.
    EXPECT_EQ(emitted, 3);
    // Half a second is 31.25 frames, so emits fall due at 31.25, 62.5 and 93.75 and come on the
    // next whole frame. Losing the remainder each time would give 32, 64 and 96.
    EXPECT_EQ(emitFrames, (std::vector<int>{32, 63, 94}));
    EXPECT_NEAR(emit.getCarried(), 1.6 - 1.5, 1e-9);
}

TEST_F(TimerTest, EmitTimerWithoutARateEmitsNothing) {
    // A rate of 0 has no usable interval, so time passing must neither emit nor build up a carry.
    ZGUI::EmitTimer emit(0);
    frame(0.05);
    emit.randomizeNextEmitTime();
    EXPECT_EQ(emit.update(), 0);
    EXPECT_EQ(emit.getCarried(), 0);
}

struct CountingEggTimer : ZGUI::EggTimer {
    int fired = 0;
    void timerFired() override { ++fired; }
};

TEST_F(TimerTest, EggTimerFiresOnceAndLeavesTheList) {
    CountingEggTimer egg;
    egg.setTimerLength(0.1);
    egg.startTimer();
    // Ten frames last twice the timer's length, so one that kept running would have time to fire
    // again.
    for (int i = 0; i < 10; ++i) {
        frame(0.02);
        ZGUI::EggTimers::instance()->update();
    }
    EXPECT_EQ(egg.fired, 1);
    EXPECT_EQ(ZGUI::EggTimers::instance()->size(), 0u);
    {
        // Destroyed while still running: it has to leave the list by itself, or the list would
        // keep a dangling entry.
        CountingEggTimer shortLived;
        shortLived.startTimer();
        EXPECT_EQ(ZGUI::EggTimers::instance()->size(), 1u);
    }
    EXPECT_EQ(ZGUI::EggTimers::instance()->size(), 0u);
}

} // namespace
