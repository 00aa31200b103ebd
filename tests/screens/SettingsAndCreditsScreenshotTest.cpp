// The options screen, a comic page and the credits drawn headless on phones and a tablet and saved
// for a look (settings_*.png in the test's working folder); a few pixels are checked where a
// screen that failed to draw would show black.
#include "ChangePlayerWindow.h"
#include "ComicWindow.h"
#include "CreditsWindow.h"
#include "EnduranceMenu.h"
#include "EnterNameWindow.h"
#include "DeviceScreenshot.h"
#include "GameWindow.h"
#include "Image.h"
#include "MainMenu.h"
#include "Manager.h"
#include "OptionsWindow.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using goo_test::Device;

// Photographs screens that are normally reached through others by showing them directly over a
// hidden title screen.
class SettingsScreenshot : public goo_test::DeviceScreenshot {
protected:
    SettingsScreenshot() : DeviceScreenshot("settings", 10) {}
    // A top-level screen shown alone.
    void showAlone(ZGUI::Window* screen) {
        // Only the title screen is put away here. A test that shows two screens in turn has to
        // hide the first itself.
        mainMenu->setVisible(false);
        mainMenu->setAlwaysActive(false);
        screen->setVisible(true);
        screen->setAlwaysActive(true);
        game.frames(20);
    }
};

TEST_P(SettingsScreenshot, TheOptionsScreen) {
    showAlone(optionsWindow);
    eng::Image options = shoot("options");
    EXPECT_TRUE(drawn(options, GetParam().width / 2, GetParam().height / 2));
}

TEST_P(SettingsScreenshot, AComicPage) {
    // The level is loaded before the comic is shown, since the comic window is given the game
    // window to work with.
    gameWindow->loadLevel("soil.xml", 1);
    comicWindow->setGameWindow(gameWindow);
    comicWindow->setEnd(false);
    showAlone(comicWindow);
    eng::Image page = shoot("comic");
    EXPECT_TRUE(drawn(page, GetParam().width / 2, GetParam().height / 2));
}

TEST_P(SettingsScreenshot, TheCredits) {
    showAlone(creditsWindow);
    // Moves the credits on before the picture, so that it is taken with the text under way and not
    // at the very start.
    creditsWindow->advance(2);
    game.frames(30);
    eng::Image credits = shoot("credits");
    EXPECT_TRUE(drawn(credits, GetParam().width / 2, GetParam().height / 2));
}

TEST_P(SettingsScreenshot, TheEnduranceMenuAndThePlayerDialogs) {
    // The button states are worked out by hand, as the menu is shown here without the usual way
    // in.
    enduranceMenu->calculateLevelButtonStates();
    showAlone(enduranceMenu);
    shoot("endurance");
    // Hidden before the next screen, because showAlone would leave it in the picture.
    enduranceMenu->setVisible(false);
    showAlone(changePlayerWindow);
    changePlayerWindow->loadPlayerButtons();
    game.frames(2);
    shoot("changeplayer");
    enterNameWindow->setPlayerName("Ann");
    enterNameWindow->setVisible(true);
    // The name dialog is raised to the top, so that it lies over the list, which stays visible
    // beneath it.
    ZGUI::Manager::instance()->moveChildToTopMes(enterNameWindow);
    game.frames(2);
    eng::Image enterName = shoot("entername");
    EXPECT_TRUE(drawn(enterName, GetParam().width / 2, GetParam().height / 2));
}

// Four tests on four devices give sixteen runs. The last device is taller than wide, and its
// sampled point is 360, 640.
INSTANTIATE_TEST_SUITE_P(Devices, SettingsScreenshot,
                         ::testing::Values(Device{"phone", 1280, 720, 320},
                                           Device{"wide_phone", 1138, 640, 320},
                                           Device{"tablet", 1024, 768, 132},
                                           Device{"portrait_phone", 720, 1280, 320}));

} // namespace
