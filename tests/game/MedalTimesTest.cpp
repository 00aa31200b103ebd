/*
 * Checks how medal thresholds are read from a level table, how a time is turned into a medal, and
 * how changed thresholds are saved. The fixture's load() writes the table into its own content
 * folder and then replaces the MedalTimes singleton, so the instance it returns has read that
 * text. The file holds seconds and the items hold hundredths, and most expected numbers follow
 * from that conversion.
 */
#include "MedalTimes.h"

#include "GameFolders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MedalTimesTest : public ::testing::Test {
protected:
    ~MedalTimesTest() override { MedalTimes::deleteInstance(); }

    MedalTimes* load(const std::string& xml) {
        folders.writeContent("host_assets/levels_full/medaltimes.xml", xml);
        // Deleted after the write, so that the next instance cannot keep the previous table.
        MedalTimes::deleteInstance();
        return MedalTimes::instance();
    }

    goo_test::GameFolders folders{1024, 768};
};

TEST_F(MedalTimesTest, TimesComeFromTheReferenceTimeOrTheExplicitOnes) {
    MedalTimes* medals = load(R"(<medaltimes>
        <level name="sixty.xml" displayname="Sixty" torvantime="60" />
        <level name="hundred.xml" torvantime="100" />
        <level name="both.xml" torvantime="60" timelimit="1" goldtime="2" silvertime="3" bronzetime="4" />
        <level name="explicit.xml" timelimit="90" goldtime="50" bronzetime="70" />
        <level name="twice.xml" goldtime="1" />
        <notalevel name="other.xml" torvantime="10" />
        <level name="twice.xml" goldtime="2" silvertime="3" />
        <level name="Huge.xml" goldtime="2147483647" />
    </medaltimes>)");
    // A reference time overrides explicit times, so "both.xml" equals "sixty.xml", with a limit of
    // 60 * 1.5 = 90 seconds, or 9000. A time that is not given stays 0, and a repeated level takes
    // its last element whole. The gold time of "Huge.xml" would overflow when multiplied by 100
    // and stops at the largest int.
    struct Case {
        const char* level;
        int limit, gold, silver, bronze;
    } cases[] = {
        {"sixty.xml", 9000, 6800, 7400, 8600}, {"hundred.xml", 15000, 11300, 12300, 14300},
        {"both.xml", 9000, 6800, 7400, 8600},  {"explicit.xml", 9000, 5000, 0, 7000},
        {"twice.xml", 0, 200, 300, 0},         {"Huge.xml", 0, 2147483647, 0, 0},
    };
    for (const Case& c : cases) {
        const MedalTimesItem* item = medals->getMedalTimesItem(c.level);
        ASSERT_NE(item, nullptr) << c.level;
        EXPECT_EQ(item->timeLimit, c.limit) << c.level;
        EXPECT_EQ(item->goldTime, c.gold) << c.level;
        EXPECT_EQ(item->silverTime, c.silver) << c.level;
        EXPECT_EQ(item->bronzeTime, c.bronze) << c.level;
    }
    EXPECT_EQ(medals->getLevelDisplayName("sixty.xml"), "Sixty");
    EXPECT_EQ(medals->getLevelDisplayName("hundred.xml"), "");
    EXPECT_EQ(medals->getMedalTimesItem("other.xml"), nullptr);
    EXPECT_EQ(medals->getMedalTimesItem("huge.xml"), nullptr); // names are case-sensitive
}

TEST_F(MedalTimesTest, ATimeEqualToAThresholdEarnsThatMedal) {
    MedalTimes* medals = load(R"(<medaltimes><level name="sixty.xml" torvantime="60" /></medaltimes>)");
    // Limits are inclusive: 6800 is still gold and 6801 is silver; past 8600 there is no medal.
    struct Case {
        int time, medal;
    } cases[] = {{0, MedalTimes::kGold},      {6800, MedalTimes::kGold},   {6801, MedalTimes::kSilver},
                 {7400, MedalTimes::kSilver}, {8600, MedalTimes::kBronze}, {8601, MedalTimes::kNoMedal}};
    for (const Case& c : cases) {
        EXPECT_EQ(medals->getMedalType("sixty.xml", c.time), c.medal) << c.time;
        // The static form, given the same thresholds, must agree with the lookup by level name.
        EXPECT_EQ(MedalTimes::getMedalType(c.time, 6800, 7400, 8600), c.medal) << c.time;
    }
    // An unknown level acts as if its thresholds were all 0, so a time of 0 counts as gold and 1
    // is already too slow.
    EXPECT_EQ(medals->getMedalType("unknown.xml", 0), MedalTimes::kGold);
    EXPECT_EQ(medals->getMedalType("unknown.xml", 1), MedalTimes::kNoMedal);
    EXPECT_EQ(medals->getLevelDisplayName("unknown.xml"), "");
}

TEST_F(MedalTimesTest, AForeignOrMissingFileGivesAnEmptyTable) {
    EXPECT_EQ(
        load(R"(<times><level name="sixty.xml" torvantime="60" /></times>)")->getMedalTimesItem("sixty.xml"),
        nullptr);
    EXPECT_EQ(load("")->getMedalTimesItem("sixty.xml"), nullptr);
}

TEST_F(MedalTimesTest, SetTimesAreWrittenBackAndReadAgain) {
    MedalTimes* medals =
        load(R"(<medaltimes><level name="sixty.xml" displayname="Sixty" torvantime="60" /></medaltimes>)");
    // Starting from -1 shows whether the call wrote to an output, since 0 is a value a threshold
    // can have.
    int gold = -1, silver = -1, bronze = -1;
    medals->getMedalTimes("unknown.xml", gold, silver, bronze);
    EXPECT_EQ(gold, -1); // an unknown level leaves the outputs alone
    EXPECT_EQ(bronze, -1);
    medals->getMedalTimes("sixty.xml", gold, silver, bronze);
    EXPECT_EQ(gold, 6800);
    EXPECT_EQ(silver, 7400);
    EXPECT_EQ(bronze, 8600);

    // Replaces the times derived from the reference time; the display name must survive this, as
    // checked after the restart.
    medals->setLevelTimes("sixty.xml", 9000, 6000, 7000, 8000);
    medals->setLevelTimes("new.xml", 2001, 1000, 1500, 1999); // part seconds round up when written
    // In memory the values stay exact; rounding happens only on the way to the file.
    medals->getMedalTimes("new.xml", gold, silver, bronze);
    EXPECT_EQ(gold, 1000);
    ASSERT_TRUE(medals->writeXML());

    // Restarts by hand, because load() would overwrite the file that was just saved.
    MedalTimes::deleteInstance();
    medals = MedalTimes::instance();
    EXPECT_EQ(medals->getLevelDisplayName("sixty.xml"), "Sixty");
    // "new.xml" comes back rounded up to whole seconds: 2001 is written as 21 and read as 2100,
    // and 1999 becomes 2000. "sixty.xml" keeps its set times, so the old reference time no longer
    // overrides them.
    struct Case {
        const char* level;
        int limit, gold, silver, bronze;
    } cases[] = {{"sixty.xml", 9000, 6000, 7000, 8000}, {"new.xml", 2100, 1000, 1500, 2000}};
    for (const Case& c : cases) {
        const MedalTimesItem* item = medals->getMedalTimesItem(c.level);
        ASSERT_NE(item, nullptr) << c.level;
        EXPECT_EQ(item->timeLimit, c.limit) << c.level;
        EXPECT_EQ(item->goldTime, c.gold) << c.level;
        EXPECT_EQ(item->silverTime, c.silver) << c.level;
        EXPECT_EQ(item->bronzeTime, c.bronze) << c.level;
    }
}

} // namespace
