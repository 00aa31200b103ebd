// The victory and failure dialogs and the pause screen in a started game (a phone).
#include "CellPair.h"
#include "EatenEntities.h"
#include "Entity.h"
#include "EntityDef.h"
#include "FailureWindow.h"
#include "GamePaused.h"
#include "GameStart.h"
#include "GameWindow.h"
#include "Graphic.h"
#include "ImageMaps.h"
#include "Label.h"
#include "LevelSelect.h"
#include "Manager.h"
#include "MedalTimes.h"
#include "SoundEffect.h"
#include "SoundEffectSystem.h"
#include "StringTable.h"
#include "TestKinds.h"
#include "TextBox.h"
#include "TextButton.h"
#include "Transition.h"
#include "VictoryWindow.h"
#include "ZGUIFormat.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Brings the victory, failure and pause screens up inside a started game and checks what they show
// and which window takes over when they close. The fixtures start the game first, because the
// windows used here belong to it. A test then fills in the dialog's data, opens it with popUp,
// lets time pass with game.frames at 60 frames a second, and sends a button, tap or key.
// Hand-overs are read from the transition types of the leaving and arriving windows and from their
// always-active flags.
constexpr int kWidth = 1138, kHeight = 640;

class LevelEndTest : public ::testing::Test {
protected:
    void SetUp() override { game.start(); }

    // The centre of a widget in screen pixels, after the layout of a frame.
    static int centreX(ZGUI::Window* w) { return (w->getLeft() + w->getRight()) / 2; }
    static int centreY(ZGUI::Window* w) { return (w->getTop() + w->getBottom()) / 2; }

    // A member of the fixture, so each test constructs and destroys its own game; nothing set on a
    // window carries over from one test to the next.
    goo_test::GameStart game{kWidth, kHeight, 320};
};

// The victory dialog with a list of eaten kinds.
class VictoryWindowTest : public LevelEndTest {
protected:
    // Adds a kind eaten that many times to the list.
    void eat(const std::string& name, int count) {
        // The definition has a name and nothing else, so such a kind has no picture. Each call
        // makes a new definition.
        kinds.push_back(goo_test::makeKind("<entitydef name=\"" + name + "\"/>"));
        for (int i = 0; i < count; ++i) {
            // Lives for one pass of the loop, so the list can rely on the entity only during
            // addEntity; the kind behind it stays in kinds.
            Entity entity(kinds.back().get(), nullptr);
            eaten.addEntity(&entity);
        }
    }
    void bringIn() {
        // List and time go in before the pop-up starts, because the dialog saves and counts by
        // itself once it is in.
        victoryWindow->setEatenEntities(&eaten);
        victoryWindow->setLevelTime(1234, "soil.xml", 1);
        goo_test::GameStart::popUp(victoryWindow, 0.5);
    }
    // Reads the fourth colour component, the opacity. A level without a medal still shows the
    // bronze picture, so the picture alone does not tell the two apart.
    bool greyed() const { return victoryWindow->getMedalGraphic()->getColour()[3] < 1; }
    // Compares image map and cell, since different pictures can be cells of one image map.
    bool showsCell(const char* name) const {
        ZGUI::CellPair* pair = ZGUI::ImageMaps::getPair(name);
        const ZGUI::Graphic* medal = victoryWindow->getMedalGraphic();
        return medal->getImageMap() == pair->getImageMap() && medal->getCell() == pair->getCell();
    }

    // Declared before eaten and so destroyed after it: the kinds outlive the list built from them.
    // The pointers keep each kind at its address when the vector grows.
    std::vector<std::unique_ptr<EntityDef>> kinds;
    EatenEntities eaten;
};

TEST_F(VictoryWindowTest, TheSavesWaitForTheDialogToHaveComeIn) {
    eat("fly", 3);
    const std::string progress = game.preferences() + "levelprogress.xml";
    // A file left from earlier would count as a save made too soon. Removing a file that does not
    // exist is no error.
    std::filesystem::remove(progress);
    bringIn();
    game.frames(20); // 0.33 s of 0.5
    EXPECT_FALSE(std::filesystem::exists(progress));
    EXPECT_FALSE(victoryWindow->isCounting());
    game.frames(20);
    EXPECT_TRUE(std::filesystem::exists(progress));
    // Either state will do: the point is that the count has begun, not how far three flies have
    // got.
    EXPECT_TRUE(victoryWindow->isCounting() || victoryWindow->isFinishedCounting());
}

TEST_F(VictoryWindowTest, AnEmptyListIsFinishedAsSoonAsTheDialogIsIn) {
    bringIn();
    game.frames(40);
    EXPECT_FALSE(victoryWindow->isCounting());
    EXPECT_TRUE(victoryWindow->isFinishedCounting());
    EXPECT_EQ(victoryWindow->getTotalValueLabel()->getText(), "0");
}

// Half the count per second means two seconds for a kind between the limits: 100 runs at 50. A
// count of 1 would give 0.5 and is raised to 30; 100000 would give 50000 and is held at 10000, so
// it takes ten seconds. 60 and 20000 land exactly on the limits.
TEST_F(VictoryWindowTest, CountRateIsHalfTheCountWithinThirtyAndTenThousandPerSecond) {
    struct Case {
        int count;
        double rate;
    };
    for (const Case& c :
         {Case{1, 30}, Case{60, 30}, Case{100, 50}, Case{20000, 10000}, Case{100000, 10000}}) {
        EXPECT_DOUBLE_EQ(VictoryWindow::countRateFor(c.count), c.rate) << c.count;
    }
}

TEST_F(VictoryWindowTest, KindsCountOneAfterAnotherAfterTheirDelayWithAClickOnlyOnSteps) {
    eat("fly", 1);
    eat("ant", 100000);
    bringIn();
    // 31 frames are 0.517 s, just past the 0.5 s pop-up. The frame counts below build on this
    // point, so changing one shifts the checks after it.
    game.frames(31); // in, and the first kind's delay under way
    ASSERT_TRUE(victoryWindow->isCounting());
    SoundEffect* click = SoundEffectSystem::instance()->getSoundEffect("click");
    ASSERT_NE(click, nullptr);
    // No step during the 0.2 s delay: the total stays and no click.
    game.frames(6);
    EXPECT_EQ(victoryWindow->getTotalShown(), 0);
    EXPECT_FALSE(click->isPlaying());
    // The kind eaten once is counted within the first frame after its delay, with a click.
    game.frames(8);
    EXPECT_EQ(victoryWindow->getTotalShown(), 1);
    EXPECT_TRUE(click->isPlaying());
    // The 100000 count at 10000 per second: about a second after its own delay it has 10000.
    game.frames(12 + 60);
    // The tolerance is integer arithmetic, 10000 / 60 = 166, times 3 = 498: about three frames of
    // counting at this rate.
    EXPECT_NEAR(victoryWindow->getTotalShown(), 1 + 10000, 10000 / 60 * 3);
    EXPECT_EQ(victoryWindow->getTotalValueLabel()->getText(),
              ZGUI::intToCommaString(victoryWindow->getTotalShown()));

    // Continue during the count stops it and leads back to the level map.
    victoryWindow->buttonReleased(victoryWindow->getContinueButton());
    EXPECT_FALSE(victoryWindow->isCounting());
    const int shown = victoryWindow->getTotalShown();
    game.frames(5);
    EXPECT_EQ(victoryWindow->getTotalShown(), shown);
    ASSERT_NE(levelSelect->getTransition(), nullptr);
    // Type 9 is the fade-in of the arriving window, type 10 the fade-out of the leaving one.
    EXPECT_EQ(levelSelect->getTransition()->getType(), 9);
    EXPECT_TRUE(levelSelect->isAlwaysActive());
    EXPECT_EQ(victoryWindow->getTransition()->getType(), 10);
}

// The side is the smallest number, at least 2, whose square holds the kinds: 5 kinds do not fit 2
// x 2 and get 3 x 3. The cell is 320 divided by the side, rounded down, so 3 gives 106.
TEST_F(VictoryWindowTest, GridSideByNumberOfKinds) {
    struct Case {
        int kinds, side, cell;
    };
    for (const Case& c : {Case{0, 2, 160}, Case{1, 2, 160}, Case{4, 2, 160}, Case{5, 3, 106}, Case{9, 3, 106},
                          Case{10, 4, 80}, Case{16, 4, 80}, Case{17, 5, 64}}) {
        const int side = VictoryWindow::gridSide(c.kinds);
        EXPECT_EQ(side, c.side) << c.kinds;
        EXPECT_EQ(VictoryWindow::gridCell(side), c.cell) << c.kinds;
    }
}

TEST_F(VictoryWindowTest, AKindWithoutAPictureIsCountedAndDrawnWithoutOne) {
    eat("ghost", 2);
    ASSERT_EQ(eaten.getEntityNumByIndex(0)->imageMap, nullptr);
    bringIn();
    game.frames(60);
    // Taking the picture draws the dialog with the null image map. By then 60 frames have covered
    // the 0.5 s pop-up, the 0.2 s delay and two steps at 30 per second.
    EXPECT_TRUE(game.screenshot(::testing::TempDir() + "victory_no_picture.png"));
    EXPECT_EQ(victoryWindow->getTotalShown(), 2);
}

// A medal's time limit is inclusive: the gold time itself earns gold, one unit more earns silver.
// Past bronze, in mode 0 or without an entry in the medal table, the bronze picture is shown
// greyed. The time is displayed in all of these cases.
TEST_F(VictoryWindowTest, MedalTable) {
    const MedalTimesItem* soil = MedalTimes::instance()->getMedalTimesItem("soil.xml");
    ASSERT_NE(soil, nullptr);
    struct Case {
        const char* what;
        int time;
        const char* file;
        int mode;
        const char* cell;
        bool greyed;
    };
    const Case cases[] = {
        {"exactly gold", soil->goldTime, "soil.xml", 1, "medalgold", false},
        {"just over gold", soil->goldTime + 1, "soil.xml", 1, "medalsilver", false},
        {"exactly bronze", soil->bronzeTime, "soil.xml", 1, "medalbronze", false},
        {"over bronze", soil->bronzeTime + 1, "soil.xml", 1, "medalbronze", true},
        {"casual mode", soil->goldTime, "soil.xml", 0, "medalbronze", true},
        {"no medal times", 100, "nosuch.xml", 1, "medalbronze", true},
    };
    for (const Case& c : cases) {
        victoryWindow->setLevelTime(c.time, c.file, c.mode);
        EXPECT_TRUE(showsCell(c.cell)) << c.what;
        EXPECT_EQ(greyed(), c.greyed) << c.what;
        EXPECT_EQ(victoryWindow->getTimeValueLabel()->getText(), ZGUI::csIntToTime(c.time)) << c.what;
    }
}

TEST_F(LevelEndTest, FailureReasonTable) {
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    struct Case {
        int reason;
        const char* key;
    };
    for (const Case& c :
         {Case{0, "failureeaten"}, Case{1, "failuretimeout"}, Case{2, "failurenothingsmaller"}}) {
        failureWindow->setMessageType(c.reason);
        EXPECT_EQ(failureWindow->getMessageBox()->getText(), strings->getString(c.key)) << c.reason;
    }
    // Numbers outside 0 to 2, above or below, get the text of reason 2.
    failureWindow->setMessageType(3);
    EXPECT_EQ(failureWindow->getMessageBox()->getText(), strings->getString("failurenothingsmaller"));
    failureWindow->setMessageType(-1);
    EXPECT_EQ(failureWindow->getMessageBox()->getText(), strings->getString("failurenothingsmaller"));
}

TEST_F(LevelEndTest, RetryIsPressableAndReplaysTheLevelInItsMode) {
    gameWindow->loadLevel("soil.xml", 1);
    const std::string file = gameWindow->getLevelFilename();
    gameWindow->setPaused(true);
    failureWindow->setMessageType(0);
    goo_test::GameStart::popUp(failureWindow, 0.5);
    game.frames(40);
    ZGUI::TextButton* retry = failureWindow->getRetryButton();
    // The text ends above the buttons: a tap on Retry reaches it.
    EXPECT_LE(failureWindow->getMessageBox()->getBottom(), retry->getTop());
    const int x = centreX(retry), y = centreY(retry);
    // Sends the tap through the window's own mouse handling instead of calling buttonReleased, so
    // the button's place on the screen is tested too. The centre is taken after 40 frames, when
    // the 0.5 s pop-up is over.
    failureWindow->messageMousePressed(x, y, 1);
    failureWindow->messageMouseReleased(x, y, 1);
    ASSERT_NE(failureWindow->getTransition(), nullptr);
    EXPECT_EQ(failureWindow->getTransition()->getType(), 10);
    EXPECT_FALSE(failureWindow->isAlwaysActive());
    EXPECT_EQ(gameWindow->getTransition()->getType(), 6);
    EXPECT_TRUE(gameWindow->isAlwaysActive());
    // The level was paused before the dialog opened, so Retry itself has to lift the pause.
    EXPECT_FALSE(gameWindow->isPaused());
    EXPECT_EQ(gameWindow->getLevelFilename(), file);
    EXPECT_EQ(gameWindow->getLevelMode(), 1);
}

TEST_F(LevelEndTest, LevelSelectShowsTheMapFromTheBackgroundColour) {
    goo_test::GameStart::popUp(failureWindow, 0.5);
    game.frames(40);
    failureWindow->buttonReleased(failureWindow->getLevelSelectButton());
    // Differs from Retry, where the dialog leaves with type 10: here it goes with 7 while the map
    // comes in with 6, the fade from the background colour.
    EXPECT_EQ(failureWindow->getTransition()->getType(), 7);
    EXPECT_EQ(levelSelect->getTransition()->getType(), 6);
    EXPECT_TRUE(levelSelect->isAlwaysActive());
    game.frames(40);
    EXPECT_FALSE(failureWindow->isVisible());
    EXPECT_TRUE(levelSelect->isVisible());
}

// The pause screen opened over the play screen as the play screen opens it.
class GamePausedTest : public LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        gameWindow->loadLevel("soil.xml", 2);
        gameWindow->setVisible(true);
        gameWindow->setPaused(true);
        // The pause screen keeps a mode of its own, apart from the one the level was loaded with;
        // its Level Select button goes by this one.
        gamePaused->setLevelMode(2);
        goo_test::GameStart::popUp(gamePaused, 0.3);
    }
    // An idle window has no transition, hence the null check first.
    bool dismissed() const {
        return gamePaused->getTransition() && gamePaused->getTransition()->getType() == 10;
    }
};

TEST_F(GamePausedTest, SpaceEscapeAndPResumeOnlyOnceThePopUpHasEnded) {
    for (eng::KeyCode key : {eng::KeyCode::Space, eng::KeyCode::Back, eng::KeyCode::P}) {
        game.press(key); // still coming in: the key does not reach the screen
        EXPECT_FALSE(dismissed());
        EXPECT_TRUE(gameWindow->isPaused());
        game.frames(30);
        game.press(key);
        EXPECT_TRUE(dismissed());
        EXPECT_FALSE(gameWindow->isPaused());
        EXPECT_TRUE(gameWindow->isAlwaysActive());
        game.frames(30);
        EXPECT_FALSE(gamePaused->isVisible());
        // Paused again for the next key.
        gameWindow->setPaused(true);
        // Resuming made the play screen active; without this the check for the next key would pass
        // on the old state.
        gameWindow->setAlwaysActive(false);
        goo_test::GameStart::popUp(gamePaused, 0.3);
    }
    // Waits until the screen is in, so that Enter is refused for being the wrong key and not for
    // coming too early.
    game.frames(30);
    game.press(eng::KeyCode::Enter); // another key does nothing
    EXPECT_FALSE(dismissed());
}

// The area covers the whole screen up to its last pixel, not just the panel. Visibility decides
// it: clearing the always-active flag alone changes nothing.
TEST_F(GamePausedTest, TheVisiblePauseScreenTakesEveryPointerPosition) {
    game.frames(30);
    EXPECT_TRUE(gamePaused->contains(0, 0));
    EXPECT_TRUE(gamePaused->contains(kWidth - 1, kHeight - 1));
    gamePaused->setAlwaysActive(false);
    EXPECT_TRUE(gamePaused->contains(5, 5)); // visible and still
    gamePaused->setVisible(false);
    EXPECT_FALSE(gamePaused->contains(5, 5));
}

TEST_F(GamePausedTest, RestartReloadsTheLevelInItsModeUnpaused) {
    game.frames(30);
    const std::string file = gameWindow->getLevelFilename();
    gamePaused->buttonReleased(gamePaused->getRestartButton());
    EXPECT_TRUE(dismissed());
    EXPECT_FALSE(gameWindow->isPaused());
    EXPECT_TRUE(gameWindow->isAlwaysActive());
    EXPECT_EQ(gameWindow->getLevelFilename(), file);
    EXPECT_EQ(gameWindow->getLevelMode(), 2);
}

TEST_F(GamePausedTest, LevelSelectGoesToTheEnduranceMenuInEnduranceModeElseToTheMap) {
    game.frames(30);
    gamePaused->buttonReleased(gamePaused->getLevelSelectButton());
    ZGUI::Window* endurance = ZGUI::Manager::instance()->getChild("endurancemenu");
    EXPECT_EQ(endurance->getTransition()->getType(), 9);
    EXPECT_TRUE(endurance->isAlwaysActive());
    EXPECT_EQ(gameWindow->getTransition()->getType(), 5);
    // Unlike Restart, leaving for a menu keeps the level paused.
    EXPECT_TRUE(gameWindow->isPaused());
    // The map was not touched at all, which the second half relies on: a transition found there
    // later comes from the second press.
    EXPECT_EQ(levelSelect->getTransition(), nullptr);

    game.frames(40);
    // Changes the mode of the pause screen alone; the loaded level is still in mode 2.
    gamePaused->setLevelMode(1);
    goo_test::GameStart::popUp(gamePaused, 0.3);
    game.frames(30);
    gamePaused->buttonReleased(gamePaused->getLevelSelectButton());
    EXPECT_EQ(levelSelect->getTransition()->getType(), 9);
    EXPECT_TRUE(levelSelect->isAlwaysActive());
}

} // namespace
