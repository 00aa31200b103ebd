/*
 * Checks the size, progress and count that a level's status display derives from its goals, and
 * the text of the level clock. Sizes go in as areas but are shown and compared as lengths, the
 * square root of the area. The fixture sets a size goal that each test then feeds or replaces.
 */
#include "LevelStatus.h"
#include "TimerDisplay.h"

#include "GraphicProgressBar.h"
#include "Label.h"
#include "PlayContent.h"
#include "StringTable.h"
#include "ToolkitHarness.h"
#include "UnitConverter.h"

#include <gtest/gtest.h>

namespace {

// A level won at a size of 10 m (area 100 at one metre per world unit), with the game's own
// unit names.
class GrowthBarTest : public ::testing::Test {
protected:
    GrowthBarTest() {
        // Clearing comes first because it also resets the display, which would undo goals set
        // before it.
        status.clear();
        status.setUnitMultiplier(1);
        status.setVictoryBySize(true, 100);
        status.setVictorySpecialEntities(false, 0);
    }
    // Drops the shared converter so that the next test does not inherit it.
    ~GrowthBarTest() override { UnitConverter::deleteInstance(); }

    static std::string meters(const std::string& number) {
        return number + " " + ZGUI::StringTable::instance()->getString("meters_full");
    }
    double barTarget() const { return status.getGrowthBar()->getActualRatioFull(); }

    goo_test::PlayContent content;
    goo_test::ToolkitHarness toolkit{1024, 768, content.path()};
    LevelStatus status;
};

TEST_F(GrowthBarTest, TheBarFillsByLengthAndTheTextGivesTheSize) {
    EXPECT_EQ(status.getTargetSizeText(), meters("10"));
    EXPECT_TRUE(status.getGrowthBar()->isVisible());
    status.setGooActualSize(25, 25);
    EXPECT_EQ(status.getSizeText(), meters("5"));
    EXPECT_EQ(status.getSizeLabel()->getText(), meters("5"));
    // Length 5 of 10 gives one half; a ratio of areas would give 25 / 100 = 0.25.
    EXPECT_DOUBLE_EQ(barTarget(), 0.5);
    EXPECT_FALSE(status.isAreaBiggerThanNeeded());

    // With no goo the play screen passes 0.
    status.setGooActualSize(0, 25);
    EXPECT_EQ(status.getSizeText(), "0");
    EXPECT_DOUBLE_EQ(barTarget(), 0);
}

TEST_F(GrowthBarTest, ASizeThatReadsAsTheTargetWinsBelowTheTargetArea) {
    status.setGooActualSize(99.99, 25); // 9.9995 m, shown as 10
    EXPECT_EQ(status.getSizeText(), meters("10"));
    // The win follows the displayed text, so a player who reads 10 of 10 has won although 99.99 is
    // below 100.
    EXPECT_TRUE(status.isAreaBiggerThanNeeded());
    EXPECT_DOUBLE_EQ(barTarget(), 1);
}

TEST_F(GrowthBarTest, AGooAboveTheTargetShowsExactlyTheTargetText) {
    status.setGooActualSize(400, 25);
    // The true length is sqrt(400) = 20, but the text stops at the target.
    EXPECT_EQ(status.getSizeText(), meters("10"));
    EXPECT_DOUBLE_EQ(barTarget(), 1);
    EXPECT_TRUE(status.isAreaBiggerThanNeeded());
}

TEST_F(GrowthBarTest, ATargetOfNothingCountsAsReached) {
    status.setVictoryBySize(true, 0);
    status.setGooActualSize(0, 0);
    // Zero of zero has no ratio, so a full bar is the defined result.
    EXPECT_DOUBLE_EQ(barTarget(), 1);
    EXPECT_TRUE(status.isAreaBiggerThanNeeded());
}

TEST_F(GrowthBarTest, TheEatenCountStaysWithinZeroAndTheNeededCount) {
    status.setVictorySpecialEntities(true, 3);
    EXPECT_EQ(status.getNumNeededLabel()->getText(), "3");
    EXPECT_TRUE(status.getNumEatenLabel()->isVisible());
    const int given[] = {2, 5, -2};
    // With 3 needed, 5 is cut to 3 and -2 is raised to 0, in both the stored count and the label.
    const int shown[] = {2, 3, 0};
    for (int i = 0; i < 3; ++i) {
        status.setNumSpecialEaten(given[i]);
        EXPECT_EQ(status.getNumSpecialEaten(), shown[i]) << given[i];
        EXPECT_EQ(status.getNumEatenLabel()->getText(), std::to_string(shown[i]));
    }
    status.clear();
    EXPECT_FALSE(status.getNumEatenLabel()->isVisible());
    EXPECT_FALSE(status.getGrowthBar()->isVisible());
    EXPECT_EQ(status.getNumSpecialEaten(), 0);
}

TEST(TimerDisplayTest, TheClockShowsWholeSecondsTruncated) {
    goo_test::PlayContent content;
    goo_test::ToolkitHarness toolkit{1024, 768, content.path()};
    TimerDisplay timer;
    EXPECT_EQ(timer.getTimeLabel()->getText(), "0:00");
    EXPECT_FALSE(timer.getLevelNameLabel()->isVisible());
    const double seconds[] = {59.9, 60, 61.5, 600};
    // Truncation shows in 59.9, which stays at 0:59 where rounding would give 1:00. Seconds are
    // padded to two digits and minutes are not.
    const char* const shown[] = {"0:59", "1:00", "1:01", "10:00"};
    for (int i = 0; i < 4; ++i) {
        timer.setTimeLeft(seconds[i]);
        EXPECT_EQ(timer.getTimeLabel()->getText(), shown[i]) << seconds[i];
    }
}

} // namespace
