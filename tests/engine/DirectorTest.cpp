/*
 * Drives a director on the headless back end by hand, one drawFrame call at a time, and checks
 * when its scenes are drawn, swapped and destroyed. The scenes append words to a string the test
 * owns, so one string comparison covers both what happened and in which order. A hook run inside a
 * draw lets a test call back into the director in the middle of a frame.
 */
#include "Director.h"
#include "HeadlessBackend.h"
#include "Scene.h"
#include "View.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A scene that runs a hook on each draw and records its life in a shared log.
class LoggingScene : public eng::Scene {
public:
    LoggingScene(std::string& log, std::function<void()> onDraw = {})
        : log_(log), onDraw_(std::move(onDraw)) {}
    ~LoggingScene() override { log_ += "gone "; }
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

class DirectorTest : public ::testing::Test {
protected:
    DirectorTest() : director(std::make_unique<eng::HeadlessBackend>()) {
        director.setView(std::make_unique<eng::View>(4, 4));
    }
    // Declared before the director so that it is destroyed after it: a scene still running at that
    // point writes "gone " here from its destructor.
    std::string log;
    eng::Director director;
};

TEST_F(DirectorTest, DrawsOnlyWhileAnimatingAndCountsFrames) {
    director.runWithScene(std::make_unique<LoggingScene>(log));
    EXPECT_EQ(eng::Director::instance(), &director);
    director.drawFrame(0.5);
    director.stopAnimation();
    // Skipped while stopped, so of the three drawFrame calls two show up in the log and in the
    // count.
    director.drawFrame(0.5);
    director.startAnimation();
    director.drawFrame(0.25);
    EXPECT_EQ(log, "draw draw ");
    EXPECT_EQ(director.framesDrawn(), 2);
    EXPECT_DOUBLE_EQ(director.deltaTime(), 0.25);
}

TEST_F(DirectorTest, EndFromInsideTheDrawDeletesTheSceneAfterIt) {
    director.runWithScene(std::make_unique<LoggingScene>(log, [&] {
        // The hook is a member of the scene being drawn, so deleting the scene inside end() would
        // destroy this lambda while it runs.
        director.end();
        log += "ended ";
    }));
    director.drawFrame(0.1);
    EXPECT_EQ(log, "draw ended gone ");
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(director.runningScene(), nullptr);
    director.drawFrame(0.1); // nothing runs any more
    EXPECT_EQ(director.framesDrawn(), 1);
}

TEST_F(DirectorTest, ASceneRunFromInsideADrawStartsAfterIt) {
    director.runWithScene(std::make_unique<LoggingScene>(
        log, [&] { director.runWithScene(std::make_unique<LoggingScene>(log)); }));
    director.drawFrame(0.1);
    // The first call draws the old scene and then swaps; this one draws the new scene for the
    // first time.
    director.drawFrame(0.1);
    EXPECT_EQ(log, "draw gone draw ");
}

TEST(DirectorLifetimeTest, DestroyingTheDirectorShutsTheSceneDownFirst) {
    std::string log;
    {
        eng::Director director(std::make_unique<eng::HeadlessBackend>());
        director.runWithScene(std::make_unique<LoggingScene>(log));
    }
    EXPECT_EQ(log, "gone ");
    EXPECT_EQ(eng::Director::instance(), nullptr);
}

TEST_F(DirectorTest, AnimationIntervalRefusesNonPositiveValuesAndTimeOfDayCanBeFixed) {
    director.setAnimationInterval(1.0 / 30);
    // Zero and negative values leave the earlier interval in place.
    director.setAnimationInterval(0);
    director.setAnimationInterval(-1);
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 30);
    director.setFixedTimeOfDay(1234);
    EXPECT_EQ(director.timeOfDay(), 1234);
}

} // namespace
