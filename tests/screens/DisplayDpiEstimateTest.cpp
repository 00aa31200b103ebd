#include "ZGUIMain.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayDpiEstimateTest, PlatformFigureUnlessTheEngineDisagreesThenTheMeanWithinLimits) {
    struct Case {
        int platformPpi;
        double engineDpi;
        int expected;
    };
    const Case cases[] = {
        {300, 320, 300},   // 6.7 % apart: the platform's figure
        {300, 480, 390},   // 60 % apart: the mean
        {300, 333, 300},   // 11 % apart: still the platform's
        {300, 337, 319},   // just over: the mean, rounded up from 318.5
        {0, 0, 120},       // nothing known: both count as 10, then the lower limit
        {-5, 400, 205},    // a negative figure counts as 10: mean of 10 and 400
        {11, 11, 120},     // above 10 is kept, then the lower limit
        {900, 900, 700},   // the upper limit
        {160, 160.4, 160}, // a fractional engine density
    };
    for (const Case& c : cases) {
        EXPECT_EQ(estimateDisplayDpi(c.platformPpi, c.engineDpi), c.expected)
            << c.platformPpi << " and " << c.engineDpi;
    }
}

} // namespace
