// The menus drawn headless on a phone and a tablet and saved for a look (screens_*.png in the
// test's working folder); a few pixels are checked where a screen that failed to draw would show.
#include "FailureWindow.h"
#include "GamePaused.h"
#include "DeviceScreenshot.h"
#include "GameWindow.h"
#include "GraphicButton.h"
#include "Image.h"
#include "LevelSelect.h"
#include "MainMenu.h"
#include "Manager.h"
#include "NagScreenGB2.h"
#include "PlayLevelWindow.h"
#include "Transition.h"
#include "VictoryWindow.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using goo_test::Device;

// Runs each test once for each device listed at the end. The first argument is the prefix of the
// saved pictures.
class ScreensScreenshot : public goo_test::DeviceScreenshot {
protected:
    ScreensScreenshot() : DeviceScreenshot("screens", 40) {}
};

// One walk through the screens in a single game, so the order counts: each step starts from what
// the one before left on the screen.
TEST_P(ScreensScreenshot, TitleMapLevelStartAndTheDialogs) {
    const Device& device = GetParam();
    eng::Image title = shoot("title");
    // The sampled points are fractions of the device size, so they fit both shapes: 569, 160 on
    // the phone and 512, 192 on the tablet.
    EXPECT_TRUE(drawn(title, device.width / 2, device.height / 4));

    mainMenu->buttonReleased(mainMenu->getPlayButton());
    game.frames(60);
    eng::Image map = shoot("levelmap");
    EXPECT_TRUE(drawn(map, device.width / 3, device.height / 2));

    levelSelect->buttonReleased(levelSelect->getLevelButtons()[0].button.get());
    game.frames(30);
    shoot("levelstart");

    // The level start dialog is faded out before the game window is shown, so that it does not
    // appear in the pause picture.
    levelSelect->getPlayLevelWindow()->fadeOut();
    game.frames(20);
    gameWindow->setVisible(true);
    gamePaused->setLevelMode(1);
    goo_test::GameStart::popUp(gamePaused, 0.3);
    game.frames(30);
    shoot("pause");
    // Each dialog is hidden once its picture is taken, or it would show in the next one.
    gamePaused->setVisible(false);

    victoryWindow->setLevelTime(4321, "soil.xml", 1);
    goo_test::GameStart::popUp(victoryWindow, 0.3);
    game.frames(40);
    shoot("victory");
    victoryWindow->setVisible(false);

    failureWindow->setMessageType(0);
    goo_test::GameStart::popUp(failureWindow, 0.3);
    game.frames(30);
    eng::Image failure = shoot("failure");
    EXPECT_TRUE(drawn(failure, device.width / 2, device.height / 2));
}

TEST_P(ScreensScreenshot, ThePromotionOfTheSecondRun) {
    nagScreenGB2->setMaybeLaterWindow(mainMenu);
    // The transition is handed to the window by pointer and not deleted here. It brings the window
    // in over 0.5 s, and the frames below run before the picture is taken.
    auto* in = new ZGUI::Transition();
    in->setType(6);
    in->setTotalTime(0.5);
    nagScreenGB2->setTransition(in);
    mainMenu->setVisible(false);
    game.frames(40);
    eng::Image promotion = shoot("promotion");
    EXPECT_TRUE(drawn(promotion, GetParam().width / 2, GetParam().height / 2));
}

// Two tests on two devices give four runs.
INSTANTIATE_TEST_SUITE_P(Devices, ScreensScreenshot,
                         ::testing::Values(Device{"phone", 1138, 640, 320},
                                           Device{"tablet", 1024, 768, 132}));

} // namespace
