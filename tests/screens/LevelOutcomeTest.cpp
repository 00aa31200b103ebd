// A level of the bundled content played from the level map to its end, won and lost, in a started
// game: the play screen hands over to the victory or the failure dialog, and a win is saved.
#include "ComicWindow.h"
#include "EatenEntities.h"
#include "Entity.h"
#include "EntityDefs.h"
#include "FailureWindow.h"
#include "GameStart.h"
#include "GameWindow.h"
#include "GraphicButton.h"
#include "GreyGoo.h"
#include "Label.h"
#include "Level.h"
#include "LevelProgress.h"
#include "LevelSelect.h"
#include "MainMenu.h"
#include "PlayLevelWindow.h"
#include "StringTable.h"
#include "TextBox.h"
#include "TextButton.h"
#include "TipWindow.h"
#include "VictoryWindow.h"
#include "XmlDocument.h"
#include "ZGUIFormat.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class LevelOutcomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        game.frames(40);
        mainMenu->buttonReleased(mainMenu->getPlayButton());
        game.frames(40);
        levelSelect->buttonReleased(levelSelect->getLevelButtons()[0].button.get());
        game.frames(20);
        levelSelect->getPlayLevelWindow()->playAction();
        game.frames(30);
        // The level's start comic comes first; Next steps through its panels to the level.
        for (int page = 0; page < 10 && comicWindow->isAlwaysActive(); ++page) {
            comicWindow->buttonReleased(comicWindow->getNextButton());
            game.frames(60);
        }
        ASSERT_TRUE(gameWindow->isVisible());
        ASSERT_NE(gameWindow->getLevel(), nullptr);
        ASSERT_EQ(gameWindow->getLevelFilename(), "soil.xml");
        ASSERT_EQ(gameWindow->getLevelMode(), 1);
        // The level's tip comes first; its Continue hands the game back.
        if (gameWindow->isTipVisible()) {
            game.frames(30);
            gameWindow->getTipWindow()->resumeGame();
            game.frames(30);
        }
        ASSERT_FALSE(gameWindow->isPaused());
        ASSERT_FALSE(gameWindow->isTipVisible());
    }
    // Plays until the level time is past the first seconds, in which no win counts.
    void playPastTheStart() {
        while (gameWindow->getLevelTime() < 2.5) {
            game.frames(1);
        }
    }

    goo_test::GameStart game{1138, 640, 320};
};

TEST_F(LevelOutcomeTest, AWonLevelEndsInTheVictoryDialogWithItsCountsAndIsSaved) {
    const std::string progress = game.preferences() + "levelprogress.xml";
    const std::string totals = game.preferences() + "eatenentities.xml";
    std::filesystem::remove(progress);
    std::filesystem::remove(totals);
    playPastTheStart();
    // A few meals of the level's own kinds, as if the goo had eaten them.
    struct Meal {
        const char* kind;
        int count;
    };
    for (const Meal& meal : {Meal{"sandgrain", 12}, Meal{"pebble", 3}, Meal{"mite", 40}, Meal{"earthworm", 1},
                             Meal{"coccus", 7}}) {
        EntityDef* kind = gameWindow->getEntityDefs()->getEntityDef(meal.kind);
        ASSERT_NE(kind, nullptr) << meal.kind;
        for (int i = 0; i < meal.count; ++i) {
            Entity entity(kind, gameWindow);
            gameWindow->getEatenEntities()->addEntity(&entity);
        }
    }
    // The goo grows past the level's target size.
    gameWindow->getGreyGoo()->setActualArea(gameWindow->getLevel()->victorySize * 2);
    game.frames(50); // the win, half a second, the play screen's fade
    EXPECT_FALSE(std::filesystem::exists(progress)) << "saved before the dialog is in";
    game.frames(60); // the pop-up
    EXPECT_TRUE(victoryWindow->isVisible());
    EXPECT_TRUE(std::filesystem::exists(progress));
    EXPECT_TRUE(std::filesystem::exists(totals));
    bool completed = false;
    int best = 0;
    LevelProgress::instance()->getProgressVars(1, "soil.xml", completed, best);
    EXPECT_TRUE(completed);
    EXPECT_GT(best, 200);
    EXPECT_EQ(victoryWindow->getTimeValueLabel()->getText(), ZGUI::csIntToTime(best));

    // Whatever was eaten is counted up to its sum.
    int eaten = 0;
    for (int i = 0; i < gameWindow->getEatenEntities()->getNumEntityNums(); ++i) {
        eaten += gameWindow->getEatenEntities()->getEntityNumByIndex(i)->count;
    }
    for (int i = 0; i < 600 && !victoryWindow->isFinishedCounting(); ++i) {
        game.frames(1);
    }
    EXPECT_TRUE(victoryWindow->isFinishedCounting());
    EXPECT_EQ(victoryWindow->getTotalShown(), eaten);
    EXPECT_GE(eaten, 63);
    EXPECT_TRUE(game.screenshot("screens_victory_won.png"));

    // Continue: the map, the next level open and glowing.
    victoryWindow->buttonReleased(victoryWindow->getContinueButton());
    game.frames(40);
    EXPECT_TRUE(levelSelect->isVisible());
    EXPECT_FALSE(victoryWindow->isVisible());
    EXPECT_EQ(levelSelect->getNextLevelIndex(), 1);
}

TEST_F(LevelOutcomeTest, ALostLevelEndsInTheFailureDialogWithItsReason) {
    playPastTheStart();
    gameWindow->getGreyGoo()->setDeleteMe(); // as when it is eaten
    game.frames(120);
    EXPECT_TRUE(failureWindow->isVisible());
    EXPECT_EQ(failureWindow->getMessageBox()->getText(),
              ZGUI::StringTable::instance()->getString("failureeaten"));
    EXPECT_TRUE(game.screenshot("screens_failure_lost.png"));
    bool completed = true;
    int best = 0;
    LevelProgress::instance()->getProgressVars(1, "soil.xml", completed, best);
    EXPECT_FALSE(completed);

    // Retry plays the same level again in the same mode.
    failureWindow->buttonReleased(failureWindow->getRetryButton());
    game.frames(40);
    EXPECT_TRUE(gameWindow->isVisible());
    EXPECT_FALSE(gameWindow->isPaused());
    EXPECT_EQ(gameWindow->getLevelFilename(), "soil.xml");
    EXPECT_EQ(gameWindow->getLevelMode(), 1);
    EXPECT_NE(gameWindow->getGreyGoo(), nullptr);
}

} // namespace
