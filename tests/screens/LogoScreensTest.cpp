// The logo sequence, built and shown first in a started game as a configuration with logos would.
#include "LogoScreens.h"

#include "GameStart.h"
#include "ImageMap.h"
#include "LogoScreen.h"
#include "MainMenu.h"
#include "Manager.h"
#include "Transition.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the logo sequence from the brightness of a single logo to the hand-over to the title
// screen. The fixture hides the title screen of a started game and adds a LogoScreens window of
// its own, so a transition found on the title screen later was started by the sequence. Tests let
// it run out or cut it short with a tap, and look at handedOver() within a few frames, while the
// title screen is still fading in.
TEST(LogoScreenTest, TheLogoFadesInHoldsAndFadesOut) {
    struct Case {
        double elapsed, alpha;
    };
    // Fade-in 0.5 s, hold 3 s, fade-out 0.5 s: 4 s in all. At 3.75 half of the fade-out is done,
    // so 0.5. Times before the start or after the end give 0.
    const Case cases[] = {{0, 0},      {0.25, 0.5}, {0.5, 1}, {2, 1}, {3.49, 1},
                          {3.75, 0.5}, {4, 0},      {9, 0},   {-1, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(LogoScreen::alphaAt(c.elapsed, 0.5, 3, 0.5), c.alpha, 1e-9) << c.elapsed;
    }
}

class LogoScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        game.frames(2);
        mainMenu->setVisible(false);
        mainMenu->setAlwaysActive(false);
        logos = std::make_unique<LogoScreens>();
        ZGUI::Manager::instance()->addWindow(logos.get());
    }
    // The manager was given a plain pointer and the test owns the window, so it is taken out
    // before logos is destroyed.
    void TearDown() override { ZGUI::Manager::instance()->removeWindow(logos.get()); }
    void show() {
        logos->setVisible(true);
        logos->setAlwaysActive(true);
    }
    // The hand-over: gone at once (a disappearance ends in its first frame), the title screen
    // fading in from the colour.
    bool handedOver() {
        ZGUI::Transition* in = mainMenu->getTransition();
        return !logos->isVisible() && !logos->isAlwaysActive() && in && in->getType() == 6;
    }

    goo_test::GameStart game{1138, 640, 320};
    std::unique_ptr<LogoScreens> logos;
};

TEST_F(LogoScreensTest, TheDefaultLogoShowsForFourSecondsThenTheTitleScreen) {
    show();
    ASSERT_EQ(logos->getNumLogos(), 1);
    ASSERT_NE(logos->getLogo(0)->getImageMap(), nullptr);
    EXPECT_TRUE(logos->getLogo(0)->getImageMap()->isImageLoaded());
    // 230 frames are 3.83 s, still inside the fade-out; the 14 after them reach 4.07 s, just past
    // the end.
    game.frames(60 * 4 - 10);
    EXPECT_TRUE(logos->isVisible());
    EXPECT_EQ(mainMenu->getTransition(), nullptr);
    game.frames(14);
    EXPECT_TRUE(handedOver());
    game.frames(40);
    EXPECT_FALSE(logos->isVisible());
    EXPECT_TRUE(mainMenu->isVisible());
    // Leaving frees the picture.
    EXPECT_FALSE(logos->getLogo(0)->getImageMap()->isImageLoaded());
}

TEST_F(LogoScreensTest, ALogoWithoutAPictureIsDoneAtOnceAndTheNextFollows) {
    auto missing = std::make_unique<LogoScreen>();
    missing->setImageMap("nosuchlogo", 0);
    missing->setShowTime(3);
    auto second = std::make_unique<LogoScreen>();
    second->setImageMap("zorviklogo", 0);
    second->setShowTime(3);
    // Never added to the manager, so no frame advances it and the logos change state only through
    // the calls below.
    LogoScreens sequence;
    // The default logo first, then the two of the test.
    sequence.addLogo(std::move(missing));
    sequence.addLogo(std::move(second));
    ASSERT_EQ(sequence.getNumLogos(), 3);
    EXPECT_TRUE(sequence.getLogo(1)->isDone());
    sequence.getLogo(1)->start();
    EXPECT_TRUE(sequence.getLogo(1)->isDone());
    sequence.getLogo(1)->draw();
    // Not started either, yet not done: it is the missing picture that finishes a logo, not the
    // lack of a start.
    EXPECT_FALSE(sequence.getLogo(2)->isDone());
}

TEST_F(LogoScreensTest, ATapSkipsTheRestOnce) {
    show();
    game.frames(10);
    logos->messageMouseReleased(10, 10, 0);
    game.frames(3);
    ASSERT_TRUE(handedOver());
    ZGUI::Transition* in = mainMenu->getTransition();
    // Another tap starts no second hand-over.
    logos->setMouseReleased();
    game.frames(1);
    // The same pointer as before means the running fade-in was not replaced by a new one.
    EXPECT_EQ(mainMenu->getTransition(), in);
    game.frames(40);
    EXPECT_TRUE(mainMenu->isVisible());
}

} // namespace
