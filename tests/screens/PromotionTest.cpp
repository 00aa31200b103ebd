// The cross-promotion screens and the sequel's promotion after the last level, in a started game.
#include "CrossPromotion.h"
#include "GameStart.h"
#include "LevelSelect.h"
#include "MainMenu.h"
#include "Manager.h"
#include "NagScreenGB2.h"
#include "NagScreenSlurpa.h"
#include "Options.h"
#include "TextButton.h"
#include "Transition.h"
#include "UrlOpener.h"
#include "VictoryWindow.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

namespace {

// Runs the game for a few frames before each test, so the promotion windows exist when the test
// reaches for them.
class PromotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        game.frames(5);
    }
    goo_test::GameStart game{1138, 640, 320};
};

TEST_F(PromotionTest, ButtonsWithoutALinkAreHiddenAndTheOthersOpenTheirLinks) {
    // The bundled settings give no links: only maybe-later shows.
    EXPECT_FALSE(nagScreenGB2->getStoreButton()->isVisible());
    EXPECT_FALSE(nagScreenGB2->getTrailerButton()->isVisible());
    EXPECT_TRUE(nagScreenGB2->getMaybeLaterButton()->isVisible());

    ZGUI::CrossPromotion* links = ZGUI::CrossPromotion::instance();
    links->sequelStore = "https://example.org/goo2";
    links->sequelTrailer = "https://example.org/goo2/trailer";
    links->slurpaStore = "";
    // New windows are built after the links are set, because the game's own were built while the
    // links were empty. The sequel has both links, the other has none.
    NagScreenGB2 sequel;
    NagScreenSlurpa slurpa;
    EXPECT_TRUE(sequel.getStoreButton()->isVisible());
    EXPECT_TRUE(sequel.getTrailerButton()->isVisible());
    EXPECT_FALSE(slurpa.getStoreButton()->isVisible());
    EXPECT_FALSE(slurpa.getTrailerButton()->isVisible());
    sequel.buttonReleased(sequel.getTrailerButton());
    sequel.buttonReleased(sequel.getStoreButton());
    const auto& opened = game.loop().urls().requested();
    // Stops the test if the count is wrong, as the lines below index into the list. The links are
    // kept in the order of the presses, trailer first.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://example.org/goo2/trailer");
    EXPECT_EQ(opened[1], "https://example.org/goo2");
}

TEST_F(PromotionTest, MaybeLaterWithoutAWindowEndsTheProgram) {
    // A null window means there is nothing to go on to, so maybe-later closes the program.
    nagScreenSlurpa->setMaybeLaterWindow(nullptr);
    nagScreenSlurpa->setVisible(true);
    nagScreenSlurpa->buttonReleased(nagScreenSlurpa->getMaybeLaterButton());
    game.frames(40);
    // The platform window ended, and with it the game, through its shutdown.
    EXPECT_FALSE(ZGUI::Manager::instanceExists());
    EXPECT_EQ(mainMenu, nullptr);
}

TEST_F(PromotionTest, AfterTheLastLevelTheSequelsPromotionComesTheFirstTime) {
    // The promotion comes once only, so the test makes sense only if it has not been recorded as
    // shown.
    ASSERT_FALSE(Options::instance()->gb2EndNagScreenShown());
    // The level named here is what makes continue lead to the promotion; the map is kept as the
    // window for maybe-later.
    victoryWindow->setLevelTime(5000, "end.xml", 1);
    victoryWindow->setVisible(true);
    victoryWindow->buttonReleased(victoryWindow->getContinueButton());
    ASSERT_NE(nagScreenGB2->getTransition(), nullptr);
    EXPECT_EQ(nagScreenGB2->getTransition()->getType(), 9);
    EXPECT_TRUE(nagScreenGB2->isAlwaysActive());
    EXPECT_EQ(nagScreenGB2->getMaybeLaterWindow(), levelSelect);
    EXPECT_EQ(levelSelect->getTransition(), nullptr); // recounted, still hidden
    // Recorded as soon as the promotion starts to appear, not when the player leaves it.
    EXPECT_TRUE(Options::instance()->gb2EndNagScreenShown());
    game.frames(40);

    // Maybe later shows the map.
    nagScreenGB2->buttonReleased(nagScreenGB2->getMaybeLaterButton());
    game.frames(40);
    EXPECT_TRUE(levelSelect->isVisible());
    EXPECT_FALSE(nagScreenGB2->isVisible());
}

} // namespace
