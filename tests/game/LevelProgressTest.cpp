/*
 * Runs the level progress store through loading, recording, medal counting and saving, with its
 * files in a temporary preferences folder. load() plays a program start: it drops the singletons,
 * puts a progress file in place if given one, and lets LevelProgress read it. Results then go in
 * through setProgressVars and come back through record(), both for the active player, whom
 * Profiles decides. Cheats can veto a result and MedalTimes supplies the thresholds for the
 * counts, so the four singletons share state and are reset together. Several tests save with
 * writeXML and load again to compare what was kept.
 */
#include "LevelProgress.h"

#include "Cheats.h"
#include "GameFolders.h"
#include "MedalTimes.h"
#include "Profiles.h"
#include "SafeFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kCasual = LevelProgressProfile::kCasual;
constexpr int kTimeAttack = LevelProgressProfile::kTimeAttack;
constexpr int kEndurance = LevelProgressProfile::kEndurance;

class LevelProgressTest : public ::testing::Test {
protected:
    // The stores go first, while the folders member and its files still exist; members are
    // destroyed after this body.
    ~LevelProgressTest() override { deleteStores(); }

    // Any store left alive would carry its old state, such as the active player or a cheat, into
    // the next simulated start.
    static void deleteStores() {
        LevelProgress::deleteInstance();
        Profiles::deleteInstance();
        MedalTimes::deleteInstance();
        Cheats::deleteInstance();
    }

    std::string progressPath() const { return folders.preferences() + "levelprogress.xml"; }

    // A first start with that progress file (none for an empty text).
    LevelProgress* load(const std::string& xml) {
        deleteStores();
        // An empty text does not remove a file that is already there. After a save, load("") is
        // therefore a plain restart that reads the saved progress.
        if (!xml.empty()) {
            goo_test::writeFile(progressPath(), xml);
        }
        return LevelProgress::instance();
    }

    LevelProgressItem record(int mode, const std::string& level) {
        LevelProgressItem item;
        // Works on a copy filled through the output arguments. A level without a record comes back
        // as not completed with time 0, while a record without a time gives kNoTime.
        LevelProgress::instance()->getProgressVars(mode, level, item.completed, item.time);
        return item;
    }

    goo_test::GameFolders folders{1024, 768};
};

TEST_F(LevelProgressTest, BestTimeIsTheSmallestAndACompletedLevelStaysCompleted) {
    LevelProgress* progress = load("");
    EXPECT_EQ(progress->getLevelProgressItem(kTimeAttack, "soil.xml"), nullptr);
    EXPECT_FALSE(record(kTimeAttack, "soil.xml").completed);
    EXPECT_EQ(record(kTimeAttack, "soil.xml").time, 0);

    progress->setProgressVars(kTimeAttack, "soil.xml", true, 4520);
    // Slower than 4520, so the stored time must not move.
    progress->setProgressVars(kTimeAttack, "soil.xml", true, 4980);
    EXPECT_EQ(record(kTimeAttack, "soil.xml").time, 4520);
    // A faster but unfinished run still lowers the time to 4100, yet it must not take back the
    // completion.
    progress->setProgressVars(kTimeAttack, "soil.xml", false, 4100);
    EXPECT_EQ(record(kTimeAttack, "soil.xml").time, 4100);
    EXPECT_TRUE(record(kTimeAttack, "soil.xml").completed);

    // Each mode has its own records: this result for the same player must not show up under time
    // attack.
    progress->setProgressVars(kCasual, "blood.xml", false, 7000);
    EXPECT_FALSE(record(kCasual, "blood.xml").completed);
    EXPECT_EQ(record(kCasual, "blood.xml").time, 7000);
    EXPECT_FALSE(record(kTimeAttack, "blood.xml").completed);

    progress->setProgressVars(3, "blood.xml", true, 100); // no such mode
    progress->setProgressVars(-1, "blood.xml", true, 100);
    EXPECT_EQ(progress->getLevelProgressItem(3, "blood.xml"), nullptr);
}

TEST_F(LevelProgressTest, CheatsThatEasePlayStopResultsFromCounting) {
    LevelProgress* progress = load("");
    // Member pointers let one loop try each switch alone, turning it off again before the next.
    void (Cheats::*cheats[])(bool) = {&Cheats::setSuperFast, &Cheats::setGoThroughWalls,
                                      &Cheats::setInvinsible, &Cheats::setGravityWell};
    for (auto cheat : cheats) {
        (Cheats::instance()->*cheat)(true);
        progress->setProgressVars(kTimeAttack, "soil.xml", true, 4520);
        // A null pointer, not just an unchanged time, shows that a blocked result does not even
        // create a record.
        EXPECT_EQ(progress->getLevelProgressItem(kTimeAttack, "soil.xml"), nullptr);
        (Cheats::instance()->*cheat)(false);
    }
    // The same call with the cheats off is recorded, which proves that the switches caused the
    // refusals above.
    progress->setProgressVars(kTimeAttack, "soil.xml", true, 4520);
    EXPECT_NE(progress->getLevelProgressItem(kTimeAttack, "soil.xml"), nullptr);
}

TEST_F(LevelProgressTest, RecordsAreReadWithTheirDefaultsAndTheOldestTimes) {
    // The older time attribute is in whole seconds and timecs in hundredths. Where both are
    // present time wins, so "old.xml" becomes 45 * 100 = 4500 and its 999 is ignored.
    load(R"(<levelprogress><profile name="Player 1">
        <timeattack>
            <level name="old.xml" completed="true" time="45" timecs="999" />
            <level name="new.xml" completed="true" timecs="4520" />
            <level name="bare.xml" />
            <level completed="true" timecs="1" />
            <level name="twice.xml" timecs="10" />
            <level name="twice.xml" timecs="20" />
        </timeattack>
        <unknown><level name="lost.xml" completed="true" /></unknown>
        <endurance><level name="fishendurance.xml" completed="true" /></endurance>
    </profile></levelprogress>)");
    // For "twice.xml" the later element replaces the earlier one, although 10 is the better time:
    // loading does not merge as setProgressVars does. "lost.xml" sits under an unknown mode and
    // the nameless level has no key, so neither gets a record and both read as 0.
    struct Case {
        int mode;
        const char* level;
        bool completed;
        int time;
    } cases[] = {
        {kTimeAttack, "old.xml", true, 4500},
        {kTimeAttack, "new.xml", true, 4520},
        {kTimeAttack, "bare.xml", false, LevelProgressItem::kNoTime},
        {kTimeAttack, "twice.xml", false, 20},
        {kEndurance, "fishendurance.xml", true, LevelProgressItem::kNoTime},
        {kTimeAttack, "lost.xml", false, 0},
        {kTimeAttack, "", false, 0},
    };
    for (const Case& c : cases) {
        LevelProgressItem item = record(c.mode, c.level);
        EXPECT_EQ(item.completed, c.completed) << c.level;
        EXPECT_EQ(item.time, c.time) << c.level;
    }
}

TEST_F(LevelProgressTest, AFileWithAnotherRootLoadsNothing) {
    LevelProgress* progress = load(R"(<progress><profile name="Player 1"><timeattack>
        <level name="soil.xml" completed="true" timecs="4520" /></timeattack></profile></progress>)");
    // The level and player are well formed, so only the name of the root element keeps them out.
    EXPECT_EQ(progress->getLevelProgressItem(kTimeAttack, "soil.xml"), nullptr);
    EXPECT_FALSE(progress->anyProfileCompleted(kTimeAttack, "soil.xml"));
    EXPECT_EQ(progress->profileNameToIndex("Player 1"), 0); // the active player, added empty
}

TEST_F(LevelProgressTest, MedalCountsIncludeTheBetterMedals) {
    std::string medals = "<medaltimes>";
    std::string levels;
    // A reference time of 100 gives limits of 11300, 12300 and 14300, and each level's time sits
    // exactly on one of them, which still earns that medal.
    for (int i = 0; i < 60; ++i) {
        const std::string name = "level" + std::to_string(i) + ".xml";
        medals += "<level name=\"" + name + "\" torvantime=\"100\" />";
        // 10 gold, 20 silver, 30 bronze.
        const int time = i < 10 ? 11300 : i < 30 ? 12300 : 14300;
        levels +=
            "<level name=\"" + name + "\" completed=\"true\" timecs=\"" + std::to_string(time) + "\" />";
    }
    // Must be in place before load(), which drops the old MedalTimes so that the next one reads
    // this table.
    folders.writeContent("host_assets/levels_full/medaltimes.xml", medals + "</medaltimes>");
    LevelProgress* progress = load("<levelprogress><profile name=\"Player 1\"><timeattack>" + levels +
                                   "</timeattack></profile></levelprogress>");
    // The totals are worked out here from the loaded records, so the getters below are read after
    // this call.
    progress->calcLevelCompletionStats();
    // Each count takes in the better medals: 10 gold, then 10 + 20 = 30 with silver, then 30 + 30
    // = 60 with bronze.
    EXPECT_EQ(progress->getTimeAttackGold(), 10);
    EXPECT_EQ(progress->getTimeAttackSilver(), 30);
    EXPECT_EQ(progress->getTimeAttackBronze(), 60);
    EXPECT_TRUE(progress->allTimeAttackBeaten());
    EXPECT_TRUE(progress->allTimeAttackBronze());
    EXPECT_FALSE(progress->allTimeAttackSilver());
    EXPECT_FALSE(progress->allTimeAttackGold());
    // Records were loaded for time attack alone, so the other two modes cannot be beaten.
    EXPECT_FALSE(progress->allNormalModeBeaten());
    EXPECT_FALSE(progress->allEnduranceModeBeaten());
}

TEST_F(LevelProgressTest, EveryPlayerAndModeSurvivesARoundTripInTheFileOrder) {
    // The exact text a save must give: modes in a fixed order, levels sorted by name, and an empty
    // mode as a self-closing element. "blood.xml" is loaded without a time and is written with
    // 100000000.
    const std::string written =
        "<levelprogress>\n"
        "    <profile name=\"Ann\">\n"
        "        <normal />\n"
        "        <timeattack>\n"
        "            <level name=\"blood.xml\" completed=\"false\" timecs=\"100000000\" />\n"
        "        </timeattack>\n"
        "        <endurance>\n"
        "            <level name=\"fishendurance.xml\" completed=\"true\" timecs=\"30000\" />\n"
        "        </endurance>\n"
        "    </profile>\n"
        "    <profile name=\"Player 1\">\n"
        "        <normal>\n"
        "            <level name=\"amoeba.xml\" completed=\"true\" timecs=\"100\" />\n"
        "            <level name=\"soil.xml\" completed=\"true\" timecs=\"200\" />\n"
        "        </normal>\n"
        "        <timeattack />\n"
        "        <endurance />\n"
        "    </profile>\n"
        "</levelprogress>\n";
    // Levels out of name order, modes out of order, an unnamed profile that is not written back.
    LevelProgress* progress = load(R"(<levelprogress>
        <profile name="Ann">
            <endurance><level name="fishendurance.xml" completed="true" timecs="30000" /></endurance>
            <timeattack><level name="blood.xml" /></timeattack>
        </profile>
        <profile><normal><level name="x.xml" completed="true" /></normal></profile>
        <profile name="Player 1"><normal>
            <level name="soil.xml" completed="true" timecs="200" />
            <level name="amoeba.xml" completed="true" timecs="100" />
        </normal></profile>
    </levelprogress>)");
    // This lookup goes over all players, whereas record() sees the active one only.
    EXPECT_TRUE(progress->anyProfileCompleted(kEndurance, "fishendurance.xml"));
    EXPECT_FALSE(record(kEndurance, "fishendurance.xml").completed); // Ann's, not the active player's
    ASSERT_TRUE(progress->writeXML());
    EXPECT_EQ(goo_test::readFile(progressPath()), written);
    // A finished save must leave no temporary file beside the real one.
    EXPECT_FALSE(std::filesystem::exists(ZGUI::SafeFileWriter::temporaryPath(progressPath())));

    // Reads back the file just written, and the second save must match it byte for byte, so saving
    // repeatedly does not change the progress.
    load("");
    EXPECT_EQ(record(kCasual, "amoeba.xml").time, 100);
    EXPECT_EQ(LevelProgress::instance()->profileNameToIndex("Ann"), 0);
    ASSERT_TRUE(LevelProgress::instance()->writeXML());
    EXPECT_EQ(goo_test::readFile(progressPath()), written);
}

TEST_F(LevelProgressTest, KillWhileReplacingAnUnreadableFileLeavesThePlayersFileInPlace) {
    // Cut short after the first level: what parsed is kept, and the file is marked unreadable.
    const std::string broken = R"(<levelprogress><profile name="Player 1"><normal>
        <level name="soil.xml" completed="true" timecs="200" /><level name="blo)";
    load(broken);
    ASSERT_TRUE(record(kCasual, "soil.xml").completed);
    const std::string path = progressPath();
    // These are the steps of a save up to the rename, done by hand to stop at the moment of the
    // kill.
    ASSERT_TRUE(ZGUI::SafeFileWriter::writeTemporary(path, "<levelprogress />"));
    ASSERT_TRUE(ZGUI::SafeFileWriter::keepAside(path));

    // Killed before the new file is renamed over the old one: the next start still has it.
    EXPECT_EQ(goo_test::readFile(path), broken);
    // keepAside leaves the original where it was, so the same bytes are now under both names. A
    // move would leave the player without a file if the program died here.
    EXPECT_EQ(goo_test::readFile(path + ".bad"), broken);
    load("");
    EXPECT_TRUE(record(kCasual, "soil.xml").completed);

    // The next save replaces it, and the kept copy is the unreadable one.
    ASSERT_TRUE(LevelProgress::instance()->writeXML());
    EXPECT_EQ(goo_test::readFile(path + ".bad"), broken);
    // Now the main file is the newly saved one, and the level rescued from the broken text is in
    // it.
    load("");
    EXPECT_EQ(record(kCasual, "soil.xml").time, 200);
}

TEST_F(LevelProgressTest, TheOldestLayoutBecomesTheDefaultPlayersProgress) {
    // In this layout the modes stand directly under the root with no player around them, so the
    // reader has to choose an owner.
    LevelProgress* progress = load(R"(<levelprogress>
        <timeattack><level name="soil.xml" completed="true" time="45" /></timeattack>
        <normal><level name="blood.xml" completed="true" timecs="700" /></normal>
    </levelprogress>)");
    // The old seconds are converted here as well: 45 becomes 4500.
    EXPECT_EQ(record(kTimeAttack, "soil.xml").time, 4500);
    EXPECT_TRUE(record(kCasual, "blood.xml").completed);
    EXPECT_EQ(progress->profileNameToIndex("Player 1"), 0);
    EXPECT_EQ(Profiles::instance()->getActiveProfile(), "Player 1");

    // The test never calls writeXML, so the conversion during loading has already saved the file
    // in the new layout.
    const std::string rewritten = goo_test::readFile(progressPath());
    EXPECT_NE(rewritten.find("<profile name=\"Player 1\">"), std::string::npos);
    EXPECT_NE(rewritten.find("<level name=\"soil.xml\" completed=\"true\" timecs=\"4500\" />"),
              std::string::npos);
    // The player store is saved too, so that the next start makes the same player active and finds
    // these records.
    const std::string profiles = goo_test::readFile(folders.preferences() + "profiles.xml");
    EXPECT_NE(profiles.find("active=\"Player 1\""), std::string::npos);

    load(""); // the rewritten file reads back the same
    EXPECT_EQ(record(kTimeAttack, "soil.xml").time, 4500);
}

TEST_F(LevelProgressTest, ABrokenFileIsKeptAsideWhenTheProgressIsWritten) {
    // Cut off inside the first level element, so there is no complete record to rescue.
    const std::string broken = "<levelprogress><profile name=\"Player 1\"><timeattack><level name=";
    LevelProgress* progress = load(broken);
    progress->setProgressVars(kTimeAttack, "soil.xml", true, 4520);
    ASSERT_TRUE(progress->writeXML());
    // The save succeeds with the new result, but the unreadable bytes are first preserved under
    // the other name.
    EXPECT_EQ(goo_test::readFile(progressPath() + ".bad"), broken);
    load("");
    EXPECT_EQ(record(kTimeAttack, "soil.xml").time, 4520);
}

TEST_F(LevelProgressTest, RemovingAnotherPlayerKeepsTheActiveOne) {
    LevelProgress* progress = load(R"(<levelprogress>
        <profile name="Ann" /><profile name="Player 1"><normal><level name="soil.xml" completed="true" /></normal></profile>
    </levelprogress>)");
    // "Ann" stands before the active player, whose index drops from 1 to 0. The active player's
    // records must still be found after that shift.
    progress->removeProfile("Ann");
    EXPECT_TRUE(record(kCasual, "soil.xml").completed);
    // Renaming keeps the player active, which is why removing "Bob" afterwards leaves nobody
    // active.
    progress->changePlayerName("Player 1", "Bob");
    EXPECT_EQ(progress->profileNameToIndex("Bob"), 0);
    progress->removeProfile("Bob");
    EXPECT_FALSE(record(kCasual, "soil.xml").completed);
    progress->setProgressVars(kCasual, "soil.xml", true, 1); // no player active: nothing recorded
    EXPECT_EQ(progress->getLevelProgressItem(kCasual, "soil.xml"), nullptr);
}

TEST_F(LevelProgressTest, AFirstStartsPlayerKeepsTheFirstWonLevel) {
    // No files at all: the profile store makes its default player active, who has no progress yet.
    LevelProgress* progress = load("");
    progress->setProgressVars(kCasual, "soil.xml", true, 4520);
    ASSERT_TRUE(progress->writeXML());
    // The argument is read before load() runs, so the same text is written back and the call
    // amounts to a restart.
    progress = load(goo_test::readFile(progressPath()));
    EXPECT_TRUE(record(kCasual, "soil.xml").completed);
    EXPECT_EQ(progress->profileNameToIndex(Profiles::getDefaultName()), 0);
}

TEST_F(LevelProgressTest, AnotherPlayersRecordsAreFoundByIndexOrName) {
    LevelProgress* progress = load(R"(<levelprogress>
        <profile name="Ann"><timeattack><level name="soil.xml" completed="true" timecs="4520" /></timeattack></profile>
        <profile name="Player 1" />
    </levelprogress>)");
    const LevelProgressItem* byIndex =
        progress->getLevelProgressItemSpecificProfileIndex(0, kTimeAttack, "soil.xml");
    ASSERT_NE(byIndex, nullptr);
    EXPECT_EQ(byIndex->time, 4520);
    // Compares addresses, not contents: both lookups must reach the same stored record.
    EXPECT_EQ(progress->getLevelProgressItemSpecificProfileName("Ann", kTimeAttack, "soil.xml"), byIndex);
    EXPECT_EQ(progress->getLevelProgressItem(kTimeAttack, "soil.xml"), nullptr); // not the active player's
    EXPECT_EQ(progress->getLevelProgressItemSpecificProfileName("Player 1", kTimeAttack, "soil.xml"),
              nullptr);
    EXPECT_EQ(progress->getLevelProgressItemSpecificProfileName("Nobody", kTimeAttack, "soil.xml"), nullptr);
    // With two players the valid indexes are 0 and 1, so these are the nearest ones outside on
    // either side.
    for (int index : {-1, 2}) {
        EXPECT_EQ(progress->getLevelProgressItemSpecificProfileIndex(index, kTimeAttack, "soil.xml"),
                  nullptr);
    }
}

} // namespace
