/*
 * Checks the ranges of the random helpers by drawing many values. The seed is fixed before each
 * series, so a run can be repeated with the same C library.
 */
#include "ZGUIRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

TEST(ZGUIRandom, RandomIntGivesLoWhenTheRangeIsEmpty) {
    EXPECT_EQ(ZGUI::randomInt(5, 5), 5);
    // Bounds in the wrong order count as an empty range too.
    EXPECT_EQ(ZGUI::randomInt(7, 3), 7);
}

TEST(ZGUIRandom, RandomIntStaysInHalfOpenRangeAndReachesEveryValue) {
    std::srand(1);
    std::vector<int> counts(3, 0);
    for (int i = 0; i < 3000; ++i) {
        int value = ZGUI::randomInt(-1, 2);
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 2);
        // Shifts the values -1 to 1 to the indexes 0 to 2.
        ++counts[size_t(value + 1)];
    }
    for (int count : counts) {
        // About 1000 of each are expected, so 800 leaves wide room for chance.
        EXPECT_GT(count, 800);
    }
}

TEST(ZGUIRandom, RandomIntCoversSpansWiderThanOneDraw) {
    std::srand(2);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // This span does not fit in an int, so computing it as hi - lo in int would overflow.
        int value = ZGUI::randomInt(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

TEST(ZGUIRandom, RandomAngleWrapsIntoZeroTo360) {
    std::srand(3);
    for (int i = 0; i < 1000; ++i) {
        double angle = ZGUI::randomAngle(5, 20);
        ASSERT_GE(angle, 0);
        ASSERT_LT(angle, 360);
        // 20 either side of 5 runs from -15 to 25, and the part below zero wraps to 345 and up.
        ASSERT_TRUE(angle <= 25 || angle >= 345) << angle;
    }
}

TEST(ZGUIRandom, RandomDoubleStaysInClosedRange) {
    std::srand(4);
    for (int i = 0; i < 1000; ++i) {
        double value = ZGUI::randomDouble(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 3);
    }
}

} // namespace
