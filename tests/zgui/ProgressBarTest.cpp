#include "ProgressBar.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <cmath>

using ZGUI::ProgressBar;

namespace {

TEST(ProgressBarTest, TheShownRatioEasesTowardsTheTargetAndSettlesOnIt) {
    ZGUI::Timer::staticDeltaT = 1.0 / 60;
    ProgressBar bar;
    bar.setActualRatioFull(0.8);
    EXPECT_EQ(bar.getDisplayRatioFull(), 0);
    double last = 0;
    int frames = 0;
    while (bar.getDisplayRatioFull() != 0.8 && frames < 600) {
        bar.update();
        EXPECT_GT(bar.getDisplayRatioFull(), last);
        last = bar.getDisplayRatioFull();
        ++frames;
    }
    EXPECT_EQ(bar.getDisplayRatioFull(), 0.8);
    EXPECT_GT(frames, 10); // eased, not jumped
}

TEST(ProgressBarTest, RatiosAreClampedAndTheDirectFormSetsBoth) {
    struct Case {
        double given, kept;
    } cases[] = {{-0.5, 0}, {1.5, 1}, {0.25, 0.25}, {std::nan(""), 0}};
    for (const Case& c : cases) {
        ProgressBar bar;
        bar.setActualDisplayRatioFull(c.given);
        EXPECT_EQ(bar.getActualRatioFull(), c.kept) << c.given;
        EXPECT_EQ(bar.getDisplayRatioFull(), c.kept) << c.given;
        bar.setSmoothing(false);
        bar.setActualRatioFull(1 - c.kept);
        EXPECT_EQ(bar.getDisplayRatioFull(), 1 - c.kept);
    }
}

} // namespace
