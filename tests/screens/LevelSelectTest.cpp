// The level map and its level-start dialog in a started game (a phone, so the map scrolls).
#include "LevelSelect.h"
#include "CellPair.h"
#include "Cheats.h"
#include "Device.h"
#include "GameStart.h"
#include "Graphic.h"
#include "GraphicButton.h"
#include "ImageMaps.h"
#include "Label.h"
#include "LevelProgress.h"
#include "MainMenu.h"
#include "Manager.h"
#include "MedalTimes.h"
#include "PlatformPlayerSignIn.h"
#include "PlayLevelWindow.h"
#include "Profiles.h"
#include "TouchScrollArea.h"
#include "Transition.h"
#include "ZGUIFormat.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kPhoneWidth = 1138, kPhoneHeight = 640;

class LevelSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        ASSERT_NE(levelSelect, nullptr);
        map = levelSelect;
    }

    // The active player completes the first `count` levels in time attack.
    void complete(int count, int time = 1000) {
        for (int i = 0; i < count; ++i) {
            LevelProgress::instance()->setProgressVars(1, file(i), true, time);
        }
    }
    void playAs(const std::string& player) {
        Profiles::instance()->addProfile(player);
        Profiles::instance()->setActiveProfile(player);
        LevelProgress::instance()->setActiveProfile();
    }
    void recount() {
        map->setMode(1);
        map->calculateLevelButtonStates();
        map->calculateBonusLevelButtonStates();
        map->setNextLevelToLastAvailable();
    }
    std::string file(int i) const { return map->getLevelButtons()[size_t(i)].levelFilename; }
    int enabledCount() const {
        int enabled = 0;
        for (const LevelButton& level : map->getLevelButtons()) {
            enabled += level.button->isEnabled() ? 1 : 0;
        }
        return enabled;
    }

    goo_test::GameStart game{kPhoneWidth, kPhoneHeight, 320};
    LevelSelect* map = nullptr;
};

TEST_F(LevelSelectTest, MapHoldsEveryLevelInUnlockOrderAndTheGuestApart) {
    ASSERT_EQ(map->getLevelButtons().size(), size_t(LevelSelect::kRegularLevels));
    EXPECT_EQ(file(0), "soil.xml");
    EXPECT_EQ(file(59), "end.xml");
    ASSERT_EQ(map->getBonusLevelButtons().size(), 1u);
    EXPECT_EQ(map->getBonusLevelButtons()[0].levelFilename, "wexlo1.xml");
}

TEST(LevelSelectInsetPhoneTest, AButtonReachingPastTheScreenBottomLessHalfTheInsetIsMovedUpToFit) {
    goo_test::GameStart game(kPhoneWidth, kPhoneHeight, 320);
    game.loop().device().setInsets(40, 0); // a curved edge: 40 pixels at top and bottom
    game.start();
    const int bottom = kPhoneHeight - ZGUI::Manager::getSafeAreaInsetBottomRender() / 2;
    ASSERT_LT(bottom, 582 + LevelSelect::kPhoneButtonHalf);
    // bugs4's centre at y 582 would reach past it; bugs1's at 440 stays where the table puts it.
    EXPECT_EQ(levelSelect->getLevelButtons()[7].button->getPixPosY() + LevelSelect::kPhoneButtonHalf,
              bottom - LevelSelect::kPhoneButtonHalf);
    EXPECT_EQ(levelSelect->getLevelButtons()[4].button->getPixPosY() + LevelSelect::kPhoneButtonHalf, 440);
}

TEST_F(LevelSelectTest, UnlockTable) {
    // No progress: only the first level, and it glows.
    recount();
    EXPECT_EQ(enabledCount(), 1);
    EXPECT_TRUE(map->getLevelButtons()[0].button->isEnabled());
    EXPECT_EQ(map->getNextLevelIndex(), 0);
    EXPECT_TRUE(map->getBonusLevelButtons()[0].button->isEnabled());

    // Another player's completions open those levels and the next one for this player, whose own
    // results are shown (none yet).
    playAs("Ann");
    complete(3);
    playAs(Profiles::getDefaultName());
    recount();
    EXPECT_EQ(enabledCount(), 4);
    EXPECT_EQ(map->getLastAvailableLevel(), 3);
    EXPECT_FALSE(map->getLevelButtons()[0].completed);
    EXPECT_EQ(map->getLevelButtons()[0].medal, 3);

    // Everything complete: every level open, nothing left to glow.
    complete(LevelSelect::kRegularLevels);
    recount();
    EXPECT_EQ(enabledCount(), LevelSelect::kRegularLevels);
    EXPECT_EQ(map->getLastAvailableLevel(), -1);
    EXPECT_TRUE(map->getLevelButtons()[0].completed);
}

TEST_F(LevelSelectTest, TheAllLevelsWordOpensEveryLevelAtOnce) {
    recount();
    game.type(Cheats::getHiddenWord(Cheats::WORD_ALL_LEVELS));
    EXPECT_TRUE(Cheats::instance()->getAllLevels());
    EXPECT_EQ(enabledCount(), LevelSelect::kRegularLevels);
    EXPECT_EQ(map->getLastAvailableLevel(), -1);
}

TEST_F(LevelSelectTest, ActivatingAPlayerRecountsTheMap) {
    recount();
    playAs("Ann");
    complete(5);
    setActiveAndSave();
    EXPECT_EQ(map->getLastAvailableLevel(), 5);
    EXPECT_TRUE(map->getLevelButtons()[4].completed);
}

TEST_F(LevelSelectTest, MedalsInTimeAttackAndNoneForALevelWithoutMedalTimes) {
    const MedalTimesItem* soil = MedalTimes::instance()->getMedalTimesItem("soil.xml");
    ASSERT_NE(soil, nullptr);
    struct Case {
        int time;
        int medal;
    };
    for (const Case& c : {Case{soil->goldTime, 0}, Case{soil->goldTime + 1, 1}, Case{soil->bronzeTime, 2},
                          Case{soil->bronzeTime + 1, 3}}) {
        LevelProgress::instance()->clear();
        LevelProgress::instance()->setActiveProfile();
        LevelProgress::instance()->setProgressVars(1, "soil.xml", true, c.time);
        recount();
        EXPECT_EQ(map->getLevelButtons()[0].medal, c.medal) << c.time;
    }
    // A level the medal table does not know: completed, it still earns nothing, and nothing breaks.
    ASSERT_EQ(MedalTimes::instance()->getMedalTimesItem("nosuch.xml"), nullptr);
    LevelButton unknown("nosuch.xml", nullptr);
    unknown.completed = true;
    unknown.bestTime = 500;
    unknown.calculateMedal();
    EXPECT_EQ(unknown.medal, 3);
    EXPECT_EQ(unknown.goldTime, 0);
}

TEST_F(LevelSelectTest, ScrollPositionStaysInsideBothEnds) {
    ZGUI::TouchScrollArea* area = map->getScrollArea();
    ASSERT_NE(area, nullptr);
    const int farRight = area->getContentWidth() - area->getPixWidth();
    ASSERT_GT(farRight, 0);
    map->setNextLevelIndex(0); // left of the middle of the first screen
    EXPECT_EQ(area->getContentX(), 0);
    map->setNextLevelIndex(56); // space17, near the right end
    EXPECT_EQ(area->getContentX(), farRight);
    map->setNextLevelIndex(19); // grass1, in the middle: its centre goes to the middle
    ZGUI::GraphicButton* button = map->getLevelButtons()[19].button.get();
    EXPECT_EQ(area->getContentX(),
              button->getPixPosX() + button->getPixWidth() / 2 - area->getPixWidth() / 2);
}

TEST_F(LevelSelectTest, PlaySelectsTimeAttackAndScrollsToTheLastAvailableLevel) {
    complete(20);
    map->setMode(0);
    ASSERT_TRUE(Profiles::instance()->hasActiveProfile());
    mainMenu->buttonReleased(mainMenu->getPlayButton());
    EXPECT_EQ(map->getMode(), 1);
    EXPECT_EQ(map->getNextLevelIndex(), 20);
    ZGUI::GraphicButton* button = map->getLevelButtons()[20].button.get();
    EXPECT_EQ(map->getScrollArea()->getContentX(),
              button->getPixPosX() + button->getPixWidth() / 2 - map->getScrollArea()->getPixWidth() / 2);
    // The swap: the title screen fades out and the map fades in from the background colour.
    ASSERT_NE(map->getTransition(), nullptr);
    EXPECT_EQ(map->getTransition()->getType(), 6);
    EXPECT_TRUE(map->isAlwaysActive());
    EXPECT_FALSE(mainMenu->isAlwaysActive());
}

// The level-start dialog over the map, entered as the title screen enters it.
class LevelStartDialogTest : public LevelSelectTest {
protected:
    void SetUp() override {
        LevelSelectTest::SetUp();
        mainMenu->buttonReleased(mainMenu->getPlayButton());
        game.frames(60);
        dialog = map->getPlayLevelWindow();
    }
    void open(int level) { map->buttonReleased(map->getLevelButtons()[size_t(level)].button.get()); }
    // A press of the map at a pixel of the map.
    void press(int x, int y) { map->messageMousePressed(map->pixCurToParX(x), map->pixCurToParY(y), 1); }

    PlayLevelWindow* dialog = nullptr;
};

TEST_F(LevelStartDialogTest, AnUnplayedLevelShowsADashAndNoMedalButItsMedalTimes) {
    open(0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getLevel(), "soil.xml");
    EXPECT_EQ(dialog->getBestTimeLabel()->getText(), "-");
    EXPECT_FALSE(dialog->getMedalGraphic()->isVisible());
    const MedalTimesItem* soil = MedalTimes::instance()->getMedalTimesItem("soil.xml");
    EXPECT_EQ(dialog->getGoldTimeLabel()->getText(), ZGUI::csIntToTime(soil->goldTime));

    // Completed in exactly the gold time: gold, and the time shown.
    LevelProgress::instance()->setProgressVars(1, "soil.xml", true, soil->goldTime);
    dialog->setLevel("soil.xml");
    EXPECT_TRUE(dialog->getMedalGraphic()->isVisible());
    EXPECT_EQ(dialog->getMedalGraphic()->getImageMap(), ZGUI::ImageMaps::getPair("medalgold")->getImageMap());
    EXPECT_EQ(dialog->getMedalGraphic()->getCell(), ZGUI::ImageMaps::getPair("medalgold")->getCell());
    EXPECT_EQ(dialog->getBestTimeLabel()->getText(), ZGUI::csIntToTime(soil->goldTime));

    // A level without medal times shows dashes all through.
    dialog->setLevel("nosuch.xml");
    EXPECT_EQ(dialog->getGoldTimeLabel()->getText(), "-");
    EXPECT_FALSE(dialog->getMedalGraphic()->isVisible());
}

TEST_F(LevelStartDialogTest, APressOutsideClosesItOnlyOnceItHasComeIn) {
    open(0);
    ASSERT_NE(dialog->getTransition(), nullptr);
    EXPECT_EQ(dialog->getTransition()->getType(), 9);
    press(5, 5); // during the fade-in: nothing
    EXPECT_EQ(dialog->getTransition()->getType(), 9);
    game.frames(30);
    ASSERT_EQ(dialog->getTransition(), nullptr);
    press(dialog->getPixPosX() + 10, dialog->getPixPosY() + 10); // inside: stays
    EXPECT_EQ(dialog->getTransition(), nullptr);
    EXPECT_TRUE(dialog->isAlwaysActive());
    press(5, 5); // outside, idle: fades out
    ASSERT_NE(dialog->getTransition(), nullptr);
    EXPECT_EQ(dialog->getTransition()->getType(), 10);
    EXPECT_FALSE(dialog->isAlwaysActive());
    game.frames(30);
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
