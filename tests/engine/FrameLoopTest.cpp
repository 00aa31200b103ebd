/*
 * Steps a frame loop on the headless back end through single frames and checks how long a callback
 * lives, when it is drawn and what the loop counts. The callbacks write to a string held by the
 * test, which makes the order of draws and deletions visible. Some of them carry a hook that ends
 * the loop or runs another callback from within the draw, where a change must wait until that draw
 * has returned.
 */
#include "FrameLoop.h"
#include "FrameCallback.h"
#include "HeadlessBackend.h"
#include "Viewport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A frame callback that runs a hook on each draw and records its life in a shared log.
class LoggingCallback : public eng::FrameCallback {
public:
    LoggingCallback(std::string& log, std::function<void()> onDraw = {})
        : log_(log), onDraw_(std::move(onDraw)) {}
    ~LoggingCallback() override { log_ += "gone "; }
    void draw(eng::Renderer& renderer, const eng::Matrix4& transform, uint32_t flags) override {
        log_ += "draw ";
        if (onDraw_) {
            onDraw_();
        }
        drawContents(renderer, transform, flags);
    }

private:
    std::string& log_;
    std::function<void()> onDraw_;
};

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() : frameLoop(std::make_unique<eng::HeadlessBackend>()) {
        frameLoop.setViewport(std::make_unique<eng::Viewport>(4, 4));
    }
    std::string log;
    // Destroyed before the log above it, because the loop may still own a callback whose
    // destructor appends to that string.
    eng::FrameLoop frameLoop;
};

TEST_F(FrameLoopTest, DrawsOnlyWhileFramesRunAndCountsThem) {
    frameLoop.run(std::make_unique<LoggingCallback>(log));
    EXPECT_EQ(eng::FrameLoop::instance(), &frameLoop);
    frameLoop.drawFrame(0.5);
    frameLoop.pauseFrames();
    frameLoop.drawFrame(0.5);
    frameLoop.resumeFrames();
    frameLoop.drawFrame(0.25);
    EXPECT_EQ(log, "draw draw ");
    EXPECT_EQ(frameLoop.framesDrawn(), 2);
    // The value is the argument of the last frame drawn, not a sum over frames.
    EXPECT_DOUBLE_EQ(frameLoop.deltaTime(), 0.25);
}

TEST_F(FrameLoopTest, EndFromInsideTheDrawDeletesTheCallbackAfterIt) {
    frameLoop.run(std::make_unique<LoggingCallback>(log, [&] {
        frameLoop.end();
        // Uses the lambda's captures after end() has returned, which needs the callback, and this
        // hook inside it, to stay alive until the draw is over.
        log += "ended ";
    }));
    frameLoop.drawFrame(0.1);
    EXPECT_EQ(log, "draw ended gone ");
    EXPECT_TRUE(frameLoop.hasEnded());
    EXPECT_EQ(frameLoop.runningCallback(), nullptr);
    frameLoop.drawFrame(0.1); // nothing runs any more
    EXPECT_EQ(frameLoop.framesDrawn(), 1);
}

TEST_F(FrameLoopTest, ACallbackRunFromInsideADrawStartsAfterIt) {
    frameLoop.run(std::make_unique<LoggingCallback>(
        log, [&] { frameLoop.run(std::make_unique<LoggingCallback>(log)); }));
    frameLoop.drawFrame(0.1);
    frameLoop.drawFrame(0.1);
    EXPECT_EQ(log, "draw gone draw ");
}

TEST(FrameLoopLifetimeTest, DestroyingTheLoopShutsTheCallbackDownFirst) {
    // Lives outside the inner block, so the callback's destructor still has a string to write to.
    std::string log;
    {
        eng::FrameLoop frameLoop(std::make_unique<eng::HeadlessBackend>());
        frameLoop.run(std::make_unique<LoggingCallback>(log));
    }
    EXPECT_EQ(log, "gone ");
    EXPECT_EQ(eng::FrameLoop::instance(), nullptr);
}

TEST_F(FrameLoopTest, FrameIntervalRefusesNonPositiveValuesAndTimeOfDayCanBeFixed) {
    frameLoop.setFrameInterval(1.0 / 30);
    // Refused values do not reset the interval: 1/30 set before them is still read back.
    frameLoop.setFrameInterval(0);
    frameLoop.setFrameInterval(-1);
    EXPECT_DOUBLE_EQ(frameLoop.frameInterval(), 1.0 / 30);
    frameLoop.setFixedTimeOfDay(1234);
    EXPECT_EQ(frameLoop.timeOfDay(), 1234);
}

} // namespace
