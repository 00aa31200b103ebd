// The options screen, a comic page and the credits drawn headless on phones and a tablet and saved
// for a look (settings_*.png in the test's working folder); a few pixels are checked where a
// screen that failed to draw would show black.
#include "ChangePlayerWindow.h"
#include "ComicWindow.h"
#include "CreditsWindow.h"
#include "EnduranceMenu.h"
#include "EnterNameWindow.h"
#include "GameStart.h"
#include "GameWindow.h"
#include "Image.h"
#include "MainMenu.h"
#include "Manager.h"
#include "OptionsWindow.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Device {
    const char* name;
    int width, height;
    double ppi;
};

void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

class SettingsScreenshot : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        game.start();
        game.frames(10);
    }
    // Saves the next frame as settings_<what>_<device>.png and returns it.
    eng::Image shoot(const std::string& what) {
        const std::string path = std::string("settings_") + what + "_" + GetParam().name + ".png";
        EXPECT_TRUE(game.screenshot(path)) << path;
        eng::Image image;
        EXPECT_TRUE(eng::decodeImageFile(path, image)) << path;
        return image.toRgba();
    }
    // Not the black of an empty frame.
    static bool drawn(const eng::Image& image, int x, int y) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
            return false;
        }
        const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
        return p[0] + p[1] + p[2] > 60;
    }
    // A top-level screen shown alone.
    void showAlone(ZGUI::Window* screen) {
        mainMenu->setVisible(false);
        mainMenu->setAlwaysActive(false);
        screen->setVisible(true);
        screen->setAlwaysActive(true);
        game.frames(20);
    }

    goo_test::GameStart game{GetParam().width, GetParam().height, GetParam().ppi};
};

TEST_P(SettingsScreenshot, TheOptionsScreen) {
    showAlone(optionsWindow);
    eng::Image options = shoot("options");
    EXPECT_TRUE(drawn(options, GetParam().width / 2, GetParam().height / 2));
}

TEST_P(SettingsScreenshot, AComicPage) {
    gameWindow->loadLevel("soil.xml", 1);
    comicWindow->setGameWindow(gameWindow);
    comicWindow->setEnd(false);
    showAlone(comicWindow);
    eng::Image page = shoot("comic");
    EXPECT_TRUE(drawn(page, GetParam().width / 2, GetParam().height / 2));
}

TEST_P(SettingsScreenshot, TheCredits) {
    showAlone(creditsWindow);
    creditsWindow->advance(2);
    game.frames(30);
    eng::Image credits = shoot("credits");
    EXPECT_TRUE(drawn(credits, GetParam().width / 2, GetParam().height / 2));
}

TEST_P(SettingsScreenshot, TheEnduranceMenuAndThePlayerDialogs) {
    enduranceMenu->calculateLevelButtonStates();
    showAlone(enduranceMenu);
    shoot("endurance");
    enduranceMenu->setVisible(false);
    showAlone(changePlayerWindow);
    changePlayerWindow->loadPlayerButtons();
    game.frames(2);
    shoot("changeplayer");
    enterNameWindow->setPlayerName("Ann");
    enterNameWindow->setVisible(true);
    ZGUI::Manager::instance()->moveChildToTopMes(enterNameWindow);
    game.frames(2);
    eng::Image enterName = shoot("entername");
    EXPECT_TRUE(drawn(enterName, GetParam().width / 2, GetParam().height / 2));
}

INSTANTIATE_TEST_SUITE_P(Devices, SettingsScreenshot,
                         ::testing::Values(Device{"phone", 1280, 720, 320},
                                           Device{"wide_phone", 1138, 640, 320},
                                           Device{"tablet", 1024, 768, 132},
                                           Device{"portrait_phone", 720, 1280, 320}));

} // namespace
