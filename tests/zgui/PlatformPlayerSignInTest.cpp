#include "PlatformPlayerSignIn.h"

#include "GameCenterProfileMapper.h"
#include "GameWindow.h"
#include "LevelProgress.h"
#include "Manager.h"
#include "Pathnames.h"
#include "Profiles.h"
#include "ToolkitHarness.h"
#include "TotalEntitiesEaten.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class PlatformPlayerSignInTest : public ::testing::Test {
protected:
    PlatformPlayerSignInTest() { deletePlayerData(); }
    ~PlatformPlayerSignInTest() override { deletePlayerData(); }

    // The next start reads the player data again from its files.
    static void deletePlayerData() {
        GameCenterProfileMapper::deleteInstance();
        LevelProgress::deleteInstance();
        Profiles::deleteInstance();
    }
    static std::string saved(const std::string& file) {
        return ZGUI::Pathnames::instance()->getPreferences() + file;
    }
    static bool exists(const std::string& file) {
        struct stat info;
        return ::stat(saved(file).c_str(), &info) == 0;
    }
    // Removes the two player files that a save writes, so that the next save shows.
    static void forgetSaves() {
        std::remove(saved("profiles.xml").c_str());
        std::remove(saved("levelprogress.xml").c_str());
    }
    static bool savedAny() { return exists("profiles.xml") || exists("levelprogress.xml"); }

    goo_test::ToolkitHarness toolkit;
};

TEST_F(PlatformPlayerSignInTest, FirstSignInRenamesTheDefaultPlayerAndARepeatSavesNothing) {
    Profiles* profiles = Profiles::instance();
    ASSERT_EQ(profiles->getProfiles(), Names{"Player 1"});
    LevelProgress::instance()->setProgressVars(1, "level1", true, 1234);
    forgetSaves();

    localPlayerAuthenticatedCallback("G:1001");
    EXPECT_TRUE(ZGUI::Manager::instance()->getGameCenterAuthenticated());
    EXPECT_EQ(profiles->getProfiles(), Names{"G:1001"});
    EXPECT_EQ(profiles->getActiveProfile(), "G:1001");
    EXPECT_TRUE(exists("profiles.xml"));
    EXPECT_TRUE(exists("levelprogress.xml"));
    EXPECT_TRUE(exists("gctoprof.bin"));
    // The progress made before signing in stays with the player.
    bool completed = false;
    int time = 0;
    LevelProgress::instance()->getProgressVars(1, "level1", completed, time);
    EXPECT_TRUE(completed);
    EXPECT_EQ(time, 1234);

    forgetSaves();
    localPlayerAuthenticatedCallback("G:1001");
    EXPECT_FALSE(savedAny());

    // After a restart the map comes from its file: the same player is the same profile.
    LevelProgress::instance()->writeXML();
    profiles->writeXML();
    deletePlayerData();
    Profiles::instance();
    LevelProgress::instance();
    forgetSaves();
    localPlayerAuthenticatedCallback("G:1001");
    EXPECT_EQ(Profiles::instance()->getProfiles(), Names{"G:1001"});
    EXPECT_FALSE(savedAny());
}

TEST_F(PlatformPlayerSignInTest, AnotherPlayerGetsAProfileOfTheirOwn) {
    localPlayerAuthenticatedCallback("G:1001");
    forgetSaves();
    localPlayerAuthenticatedCallback("G:2002");
    Profiles* profiles = Profiles::instance();
    EXPECT_EQ(profiles->getProfiles(), (Names{"G:1001", "G:2002"}));
    EXPECT_EQ(profiles->getActiveProfile(), "G:2002");
    EXPECT_TRUE(exists("profiles.xml"));
    EXPECT_TRUE(exists("levelprogress.xml"));

    forgetSaves();
    localPlayerAuthenticatedCallback("G:1001");
    EXPECT_EQ(profiles->getActiveProfile(), "G:1001");
    EXPECT_TRUE(exists("profiles.xml"));
}

TEST_F(PlatformPlayerSignInTest, ThePlayScreensEatenTotalsFollowThePlayer) {
    GameWindow game;
    toolkit.manager()->addWindow(&game);
    TotalEntitiesEaten* totals = game.getTotalEntitiesEaten();
    ASSERT_EQ(totals->getActiveProfile()->name, "Player 1");
    localPlayerAuthenticatedCallback("G:1001");
    // Renamed, not added: the first player's totals stay with the signed-in player.
    ASSERT_EQ(totals->getProfiles().size(), 1u);
    EXPECT_EQ(totals->getActiveProfile()->name, "G:1001");
    EXPECT_TRUE(exists("eatenentities.xml"));

    std::remove(saved("eatenentities.xml").c_str());
    localPlayerAuthenticatedCallback("G:2002");
    EXPECT_EQ(totals->getActiveProfile()->name, "G:2002");
    EXPECT_TRUE(exists("eatenentities.xml"));
    toolkit.manager()->removeWindow(&game);
}

TEST_F(PlatformPlayerSignInTest, FailedSignInClearsTheFlag) {
    localPlayerAuthenticatedCallback("G:1001");
    localPlayerFailedAuthenticated();
    EXPECT_FALSE(ZGUI::Manager::instance()->getGameCenterAuthenticated());
}

} // namespace
