// The endurance menu's chain of levels, and the quit and display-change confirmations, in a
// started game.
#include "Cheats.h"
#include "ConfirmExitWindow.h"
#include "DisplayConfirmWindow.h"
#include "EnduranceMenu.h"
#include "GameStart.h"
#include "GraphicButton.h"
#include "Label.h"
#include "LevelProgress.h"
#include "MainMenu.h"
#include "Manager.h"
#include "OptionsWindow.h"
#include "PlatformPlayerSignIn.h"
#include "PlayerStores.h"
#include "Profiles.h"
#include "StringTable.h"
#include "TextButton.h"
#include "Transition.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives each test a started game, plus helpers that set up a player's completed endurance levels
// and read back which levels the menu offers.
class EnduranceAndConfirmTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        game.frames(2);
    }
    // A new active player who has completed these endurance levels.
    void playerWith(const std::string& name, bool amoeba, bool fish, bool cluster) {
        PlayerStores::addProfile(name);
        // The player has to be active before any progress is set, because setProgressVars is given
        // no player's name.
        PlayerStores::setActiveProfile(name);
        const bool done[3] = {amoeba, fish, cluster};
        for (int i = 0; i < 3; ++i) {
            if (done[i]) {
                LevelProgress::instance()->setProgressVars(2, EnduranceMenu::kLevelFiles[i], true, 6000);
            }
        }
    }
    // Which levels are open, checked against their labels' alpha.
    std::string open() {
        // One character per level in menu order, so "oo-" means that the first two are open and
        // the third is closed.
        std::string found;
        for (int i = 0; i < 3; ++i) {
            const bool enabled = enduranceMenu->getLevelButton(i)->isEnabled();
            found += enabled ? "o" : "-";
            const double alpha = enabled ? 1 : EnduranceMenu::kDisabledAlpha;
            EXPECT_DOUBLE_EQ(enduranceMenu->getNameLabel(i)->getOpacitySelf(), alpha) << i;
            EXPECT_DOUBLE_EQ(enduranceMenu->getStatusLabel(i)->getOpacitySelf(), alpha) << i;
        }
        return found;
    }

    goo_test::GameStart game{1138, 640, 320};
};

TEST_F(EnduranceAndConfirmTest, TheEnduranceLevelsOpenInAChainAndAllWithTheCheat) {
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    EXPECT_EQ(enduranceMenu->getNameLabel(2)->getText(), strings->getString("enduranceocean"));
    struct Case {
        bool amoeba, fish, cluster;
        const char* open;
    };
    // Completing a level opens every level before it and the one after it. With only the fish
    // level done, index 1, levels 0 to 2 are open, giving "ooo"; with only the amoeba level done,
    // index 0, the result is "oo-".
    const Case cases[] = {
        {false, false, false, "o--"}, {true, false, false, "oo-"}, {false, true, false, "ooo"},
        {false, false, true, "ooo"},  {true, true, false, "ooo"},  {true, false, true, "ooo"},
        {false, true, true, "ooo"},   {true, true, true, "ooo"},
    };
    int player = 0;
    for (const Case& c : cases) {
        // The counter makes each name new, so that levels completed in one case do not carry over
        // into the next.
        playerWith("Endurer " + std::to_string(++player), c.amoeba, c.fish, c.cluster);
        enduranceMenu->calculateLevelButtonStates();
        EXPECT_EQ(open(), c.open) << c.amoeba << c.fish << c.cluster;
        const bool done[3] = {c.amoeba, c.fish, c.cluster};
        for (int i = 0; i < 3; ++i) {
            // The status tells whether a level is completed, not whether it is open: with only the
            // fish level done all three are open, yet the first and third read as incomplete.
            EXPECT_EQ(enduranceMenu->getStatusLabel(i)->getText(),
                      strings->getString(done[i] ? "complete" : "incomplete"));
        }
    }

    // The all-levels word recounts the menu at once.
    playerWith("Newcomer", false, false, false);
    enduranceMenu->calculateLevelButtonStates();
    ASSERT_EQ(open(), "o--");
    // calculateLevelButtonStates is not called after this, so the change to "ooo" must come from
    // typing the word.
    game.type(Cheats::getHiddenWord(Cheats::WORD_ALL_LEVELS));
    EXPECT_EQ(open(), "ooo");
}

TEST_F(EnduranceAndConfirmTest, SigningAPlayerInRecountsTheEnduranceMenu) {
    PlayerStores::addProfile("Amy");
    Profiles::instance()->setActiveProfile("Amy");
    // Progress is switched to the new player before the level is marked as completed.
    LevelProgress::instance()->setActiveProfile();
    LevelProgress::instance()->setProgressVars(2, "amoebaendurance.xml", true, 5000);
    // Puts the menu out of step with Amy's progress on purpose. Her completed first level should
    // open the second, so "oo-" appears only if signing in recounts the buttons.
    enduranceMenu->disableFish();
    setActiveAndSave();
    EXPECT_EQ(open(), "oo-");
}

TEST_F(EnduranceAndConfirmTest, TheGameEndsOnlyOnceTheFadeAfterYesIsOver) {
    // This pointer is good only while the game runs. After the fade the manager no longer exists,
    // so the last check asks the static instanceExists() and does not touch the pointer.
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    // No gives the title screen back.
    mainMenu->setAlwaysActive(false);
    confirmExitWindow->setVisible(true);
    confirmExitWindow->setAlwaysActive(true);
    confirmExitWindow->buttonReleased(confirmExitWindow->getNoButton());
    EXPECT_TRUE(mainMenu->isAlwaysActive());
    EXPECT_FALSE(confirmExitWindow->isAlwaysActive());
    game.frames(30);

    confirmExitWindow->setVisible(true);
    confirmExitWindow->setAlwaysActive(true);
    confirmExitWindow->buttonReleased(confirmExitWindow->getYesButton());
    // Yes only marks the dialog as exiting and starts the fades; the manager is told to exit when
    // the outgoing fade has ended.
    EXPECT_TRUE(confirmExitWindow->isExiting());
    EXPECT_EQ(mainMenu->getTransition()->getType(), 10);
    EXPECT_EQ(confirmExitWindow->getTransition()->getType(), 5);
    // An in-transition ending never ends the game.
    confirmExitWindow->transitionFinished(true);
    EXPECT_FALSE(manager->isExiting());
    // Five frames are too few for the fade, so the game must still be running; the forty that
    // follow are enough to finish it.
    game.frames(5);
    EXPECT_FALSE(manager->isExiting());
    game.frames(40);
    // The ended game has deleted the window manager.
    EXPECT_FALSE(ZGUI::Manager::instanceExists());
}

TEST_F(EnduranceAndConfirmTest, TheDisplayNoticeKeepsItsShadeAndItsOkLeavesTheOptions) {
    EXPECT_TRUE(displayConfirmWindow->getShadeBack());
    mainMenu->setAlwaysActive(false);
    // Records that the options were opened from the title, which is why OK on the notice makes the
    // main menu active again.
    optionsWindow->setFromWindow(OptionsWindow::FROM_TITLE);
    optionsWindow->setVisible(true);
    game.frames(10);
    displayConfirmWindow->setVisible(true);
    displayConfirmWindow->setAlwaysActive(true);
    displayConfirmWindow->buttonReleased(displayConfirmWindow->getOkButton());
    EXPECT_FALSE(displayConfirmWindow->isAlwaysActive());
    EXPECT_EQ(displayConfirmWindow->getTransition()->getType(), 10);
    EXPECT_TRUE(mainMenu->isAlwaysActive());
    // The options screen is checked after these frames because it has to be gone once the
    // transitions have run, while the notice must still have its shade.
    game.frames(40);
    EXPECT_FALSE(optionsWindow->isVisible());
    EXPECT_TRUE(displayConfirmWindow->getShadeBack());
}

} // namespace
