// The splash-advertisement window in a started game, laid out for pictures and areas of the test's.
#include "SplashAdWindow.h"

#include "Button.h"
#include "DEvent.h"
#include "FrameLoop.h"
#include "GameStart.h"
#include "MainMenu.h"
#include "Manager.h"
#include "SplashAds.h"
#include "Transition.h"
#include "UrlOpener.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using ZGUI::SplashButton;

TEST(SplashAdScaleTest, TheLimitingSideKeepsOnePercentMargins) {
    struct Case {
        float width, height, scale;
    };
    const float W = 1138, H = 640;
    const Case cases[] = {
        {100, 100, H / 100 * 0.98f},   // taller than the screen's aspect: by height
        {1000, 100, W / 1000 * 0.98f}, // wider: by width
        {1138, 640, 0.98f},            // the same aspect: by width
        {0, 100, 0},                   // no area: nothing to show
        {100, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(SplashAdWindow::scaleToFit(W, H, c.width, c.height), c.scale)
            << c.width << "x" << c.height;
    }
}

class SplashAdWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        game.frames(2);
        splash = splashAdWindow;
        W = float(ZGUI::Manager::instance()->getWidth());
        H = float(ZGUI::Manager::instance()->getHeight());
    }
    // Opened as the title screen opens it, after the layout.
    void open() {
        mainMenu->setAlwaysActive(false);
        auto* in = new ZGUI::Transition();
        in->setType(6);
        in->setTotalTime(0.25);
        splash->setTransition(in);
        splash->setAlwaysActive(true);
    }
    // Frames until the window is fully in, then `seconds` more.
    void waitIn(double seconds) {
        while (splash->getTransition()) {
            game.frames(1);
        }
        game.frames(int(seconds * 60));
    }
    void release(int i) { splash->buttonReleased(splash->getButton(i)); }
    void backKey() {
        ZGUI::DEvent event;
        event.type = ZGUI::EVENT_KEY_DOWN;
        event.key = SplashAdWindow::kKeyEscape;
        splash->messageCallback(event);
    }
    bool dismissed() {
        ZGUI::Transition* out = splash->getTransition();
        return out && out->getType() == 5 && out->getNextWindow() == mainMenu && !splash->isAlwaysActive();
    }
    const std::vector<std::string>& opened() { return game.loop().urls().requested(); }

    goo_test::GameStart game{1138, 640, 320};
    SplashAdWindow* splash = nullptr;
    float W = 0, H = 0;
    // A link, a link that is not a web link, and a close area, over a 400 x 300 picture.
    const std::vector<SplashButton> areas = {
        {10, 20, 110, 70, ZGUI::SPLASH_BUTTON_URL, "https://example.org/goo"},
        {200, 20, 300, 70, ZGUI::SPLASH_BUTTON_URL, "file:///etc/passwd"},
        {380, 0, 400, 20, ZGUI::SPLASH_BUTTON_CLOSE, ""},
    };
};

TEST_F(SplashAdWindowTest, ThePictureAndItsAreasAreLaidOutByTheScale) {
    splash->layOut(400, 300, areas);
    const float s = SplashAdWindow::scaleToFit(W, H, 400, 300);
    EXPECT_NEAR(splash->getImageTop(), H * 0.01f, 1e-3);
    EXPECT_NEAR(splash->getImageBottom(), H * 0.99f, 1e-3);
    EXPECT_FLOAT_EQ(splash->getImageLeft(), (W - 400 * s) / 2);
    ASSERT_EQ(splash->getNumButtons(), 3);
    open();
    waitIn(0);
    ZGUI::Button* link = splash->getButton(0);
    EXPECT_EQ(link->getPixPosX(), std::lround(splash->getImageLeft() + s * 10));
    EXPECT_EQ(link->getPixPosY(), std::lround(splash->getImageTop() + s * 20));
    EXPECT_EQ(link->getPixWidth(), std::lround(s * 100));
    EXPECT_EQ(link->getPixHeight(), std::lround(s * 50));
    // A second layout adds a second set over the first.
    splash->layOut(400, 300, areas);
    EXPECT_EQ(splash->getNumButtons(), 6);
}

TEST_F(SplashAdWindowTest, PressesCountOnlyAThirdOfASecondAfterTheWindowIsIn) {
    splash->layOut(400, 300, areas);
    open();
    waitIn(0.1);
    release(0);
    release(2);
    backKey();
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(splash->canExitWindow());
    EXPECT_FALSE(dismissed());

    game.frames(20);
    EXPECT_TRUE(splash->canExitWindow());
    // A link opens and the window stays; a link that is not a web link opens nothing.
    release(0);
    release(1);
    EXPECT_EQ(opened(), std::vector<std::string>{"https://example.org/goo"});
    EXPECT_FALSE(dismissed());
    release(2);
    EXPECT_TRUE(dismissed());
    EXPECT_TRUE(mainMenu->isAlwaysActive());
}

TEST_F(SplashAdWindowTest, TheBackKeyLeavesAndThePictureIsReleasedOnceTheWindowIsOut) {
    splash->layOut(400, 300, areas);
    open();
    waitIn(0.5);
    backKey();
    EXPECT_TRUE(dismissed());
    game.frames(40);
    EXPECT_FALSE(splash->isVisible());
    EXPECT_EQ(ZGUI::SplashAds::instance()->getState(), ZGUI::SplashAds::SPLASH_NOTHING);
    EXPECT_EQ(ZGUI::SplashAds::instance()->getSplashImage(), nullptr);
    EXPECT_TRUE(mainMenu->isVisible());
}

TEST_F(SplashAdWindowTest, APictureOfNoSizeHasNoAreasAndTheBackKeyStillLeaves) {
    splash->layOut(0, 0, areas);
    EXPECT_EQ(splash->getNumButtons(), 0);
    EXPECT_FLOAT_EQ(splash->getImageRight(), 0);
    open();
    waitIn(0.5);
    game.frames(1);
    backKey();
    EXPECT_TRUE(dismissed());
}

} // namespace
