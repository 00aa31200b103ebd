// The credits' timeline, driven by a clock of the test's own.
#include "CreditsWindow.h"

#include "GameStart.h"
#include "Graphic.h"
#include "MainMenu.h"
#include "Manager.h"
#include "Transition.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Step = CreditsWindow::Step;

// A step includes its starting second: 0.99 still waits and 1 is the first credit. The first four
// credits have five seconds each, while the fifth has seven, from 21 to 28.
TEST(CreditsWindowTest, EachStepHasItsTime) {
    struct Case {
        double elapsed;
        Step step;
    };
    const Case cases[] = {{0, Step::STEP_WAIT},       {0.99, Step::STEP_WAIT},  {1, Step::STEP_CREDIT1},
                          {5.99, Step::STEP_CREDIT1}, {6, Step::STEP_CREDIT2},  {11, Step::STEP_CREDIT3},
                          {16, Step::STEP_CREDIT4},   {21, Step::STEP_CREDIT5}, {27.99, Step::STEP_CREDIT5},
                          {28, Step::STEP_LEAVE},     {500, Step::STEP_LEAVE}};
    for (const Case& c : cases) {
        EXPECT_EQ(CreditsWindow::stepAt(c.elapsed), c.step) << c.elapsed;
    }
}

// Moves the credits on by calling advance() directly, so that seconds pass without running a
// matching number of frames. Frames that are run add a little time of their own, so position
// checks need a tolerance.
class CreditsTimeline : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        game.frames(2);
        credits = creditsWindow;
        mainMenu->setVisible(false);
        mainMenu->setAlwaysActive(false);
        credits->setVisible(true);
        credits->setAlwaysActive(true);
    }
    // The test's clock moves on; a few frames let the transitions run.
    void tick(double seconds) {
        credits->advance(seconds);
        game.frames(2);
    }

    goo_test::GameStart game{1138, 640, 320};
    CreditsWindow* credits = nullptr;
};

TEST_F(CreditsTimeline, EachStepStartsOnceAndTheVictoryDialogIsHandedOverOnce) {
    ZGUI::Window* victory = ZGUI::Manager::instance()->getChild("victorywindow");
    tick(0.5);
    EXPECT_FALSE(credits->getCredit(0)->isVisible());
    EXPECT_FALSE(credits->hasStarted(Step::STEP_CREDIT1));
    tick(0.6);
    EXPECT_TRUE(credits->hasStarted(Step::STEP_CREDIT1));
    EXPECT_TRUE(credits->getCredit(0)->isVisible());
    // The first credit's entry transition must be over before its position is noted, otherwise the
    // drift could not be measured alone.
    game.frames(30);
    // Once in, the first credit drifts right and down by 30 pixels a second.
    const int x = credits->getCredit(0)->getPixPosX(), y = credits->getCredit(0)->getPixPosY();
    for (int i = 0; i < 10; ++i) {
        credits->advance(0.1);
    }
    game.frames(1);
    // A second of the test's clock and a frame's worth of the game's.
    EXPECT_NEAR(credits->getCredit(0)->getPixPosX(), x + 30, 1);
    EXPECT_NEAR(credits->getCredit(0)->getPixPosY(), y + 30, 1);
    EXPECT_EQ(credits->getCredit(0)->getTransition(), nullptr);

    for (Step step : {Step::STEP_CREDIT2, Step::STEP_CREDIT3, Step::STEP_CREDIT4, Step::STEP_CREDIT5}) {
        // Quarter-second ticks are far shorter than a step, so the loop cannot jump over one and
        // miss its start.
        while (CreditsWindow::stepAt(credits->getElapsed()) < step) {
            tick(0.25);
        }
        EXPECT_TRUE(credits->hasStarted(step)) << step;
        game.frames(40);
        // Credits are indexed from 0: STEP_CREDIT2 gives index 1, and index - 1 is the credit that
        // has just gone out.
        const int index = step - Step::STEP_CREDIT1;
        EXPECT_TRUE(credits->getCredit(index)->isVisible()) << step;
        EXPECT_FALSE(credits->getCredit(index - 1)->isVisible()) << step;
        // The step's start is not repeated in its later frames.
        tick(0.25);
        // If the step's start ran again, the previous credit would be given a new outgoing
        // transition here.
        EXPECT_EQ(credits->getCredit(index - 1)->getTransition(), nullptr) << step;
        EXPECT_FALSE(credits->getCredit(index - 1)->isVisible()) << step;
    }

    while (!credits->isLeaving()) {
        tick(0.5);
    }
    ZGUI::Transition* out = credits->getTransition();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->getType(), 5);
    EXPECT_EQ(out->getNextWindow(), victory);
    EXPECT_TRUE(victory->isAlwaysActive());
    EXPECT_FALSE(credits->isAlwaysActive());
    credits->advance(0.1);
    credits->advance(0.1);
    // The same transition object is still in place after two more advances, so leaving was not
    // started a second time.
    EXPECT_EQ(credits->getTransition(), out);
    game.frames(90);
    EXPECT_FALSE(credits->isVisible());
    EXPECT_TRUE(victory->isVisible());
}

TEST_F(CreditsTimeline, ALongFrameOverAWholeStepSkipsItsStart) {
    tick(1.5);
    game.frames(30);
    // From 1.5 s to 11.5 s in one frame: the second credit never shows.
    tick(10);
    // At 11.5 s stepAt() gives the third credit, and only the step that the new time falls in is
    // started.
    EXPECT_FALSE(credits->hasStarted(Step::STEP_CREDIT2));
    EXPECT_TRUE(credits->hasStarted(Step::STEP_CREDIT3));
    game.frames(30);
    // The first credit must go out even though the second, which would normally replace it, was
    // never started.
    EXPECT_FALSE(credits->getCredit(0)->isVisible());
    EXPECT_FALSE(credits->getCredit(1)->isVisible());
    EXPECT_TRUE(credits->getCredit(2)->isVisible());
}

} // namespace
