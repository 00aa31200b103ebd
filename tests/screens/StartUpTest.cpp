// The game's start-up and shutdown, run in-process on the headless back end with the bundled
// content.
#include "GameFolders.h"
#include "GameStart.h"
#include "MainMenu.h"
#include "Manager.h"
#include "NagScreenGB2.h"
#include "NagScreenSlurpa.h"
#include "TextButton.h"
#include "Transition.h"
#include "XmlDocument.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// An attribute of the options file's display element; "?" when there is none.
std::string savedDisplay(const std::string& preferences, const std::string& attribute) {
    ZGUI::XmlDocument document;
    // The file name is joined straight on, so the folder path has to end with a separator.
    document.loadFile(preferences + "options.xml");
    std::string value = "?";
    document.getRoot().iterateChildren("display").queryStringAttribute(attribute, value);
    return value;
}

// Both flags are statics that outlive a game, so the expected answers alternate: a value left over
// from the previous pass would fail the next one. At 239 pixels per inch the area is 1280 x 720 /
// (239 x 239) = 16.13 square inches, a tablet; at 241 it is 15.87, a phone. 160 and 320 give 36
// and 9.
TEST(StartUpTest, AScreenOfMoreThanSixteenSquareInchesIsATablet) {
    // 1280 x 720 pixels: 16 square inches at 240 pixels per inch.
    struct Case {
        double ppi;
        bool tablet;
    };
    for (const Case& c : {Case{239, true}, Case{241, false}, Case{160, true}, Case{320, false}}) {
        goo_test::GameStart game(1280, 720, c.ppi);
        game.start();
        EXPECT_EQ(ZGUI::Manager::isIPad, c.tablet) << c.ppi;
        EXPECT_EQ(ZGUI::Manager::isIPodIPhone40orAbove, !c.tablet) << c.ppi;
        EXPECT_FALSE(ZGUI::Manager::isIPodIPhone35);
    }
}

// A state lists the run count, then installed and shown for the sequel, then the same two for
// Slurpa. The rows pin the order of the decision: nothing on the first run, then an absent game
// not yet promoted, the sequel first, even on a draw of 0.9. Once both were shown, the first draw
// decides whether a promotion appears (0.1 does, 0.33 does not) and the second picks the game,
// with 0.5 already Slurpa's. An installed game is not promoted, whatever its flag and the draws.
TEST(StartUpTest, PromotionTable) {
    struct Case {
        const char* what;
        PromotionState state;
        std::vector<double> draws;
        StartUpPromotion expected;
    };
    const Case cases[] = {
        {"first run", {1, false, false, false, false}, {0.0, 0.0}, PROMOTION_NONE},
        {"sequel absent, never shown", {2, false, false, false, false}, {0.9}, PROMOTION_SEQUEL},
        {"sequel shown, Slurpa absent and never shown",
         {2, false, true, false, false},
         {0.9},
         PROMOTION_SLURPA},
        {"sequel installed, Slurpa never shown", {5, true, false, false, false}, {0.9}, PROMOTION_SLURPA},
        {"both shown, draw above the chance", {3, false, true, false, true}, {0.33, 0.0}, PROMOTION_NONE},
        {"both shown, low draws pick the sequel",
         {3, false, true, false, true},
         {0.1, 0.49},
         PROMOTION_SEQUEL},
        {"both shown, high second draw picks Slurpa",
         {3, false, true, false, true},
         {0.1, 0.5},
         PROMOTION_SLURPA},
        {"both installed and shown, low draws", {3, true, true, true, true}, {0.0, 0.0}, PROMOTION_NONE},
        {"both installed and shown, Slurpa's draw", {3, true, true, true, true}, {0.0, 0.9}, PROMOTION_NONE},
        {"both installed, flags unset", {3, true, false, true, false}, {0.0, 0.0}, PROMOTION_NONE},
    };
    for (const Case& c : cases) {
        size_t next = 0;
        // Draws are handed out in order and then turn into 1.0, so a case that lists too few gets
        // a high draw instead of a read past the end of its vector.
        const auto draw = [&] { return next < c.draws.size() ? c.draws[next++] : 1.0; };
        EXPECT_EQ(chooseStartUpPromotion(c.state, draw), c.expected) << c.what;
    }
}

TEST(StartUpTest, TheFirstRunShowsTheTitleScreenAndTheSecondFadesInTheSequelsPromotion) {
    // Declared outside the block because the first game is gone before the second starts; this
    // text is what passes between them.
    std::string firstOptions;
    {
        goo_test::GameStart game(1138, 640, 320);
        game.start();
        ASSERT_TRUE(mainMenu && nagScreenGB2);
        EXPECT_TRUE(mainMenu->isVisible());
        EXPECT_FALSE(nagScreenGB2->isVisible());
        // Every screen is hidden but the title screen, and found by its name.
        const char* const names[] = {
            "mainmenu",         "gamewindow",      "levelselect",        "gamepaused",
            "splashad",         "comicwindow",     "creditswindow",      "victorywindow",
            "failurewindow",    "entitygallery",   "optionswindow",      "cheatswindow",
            "nagscreengb2",     "nagscreenslurpa", "nagscreenwexlo",     "displayconfirmwindow",
            "endurancemenu",    "enternamewindow", "changeplayerwindow", "deleteplayerwindow",
            "confirmexitwindow"};
        for (const char* name : names) {
            ZGUI::Window* screen = ZGUI::Manager::instance()->getChild(name);
            ASSERT_NE(screen, nullptr) << name;
            EXPECT_EQ(screen->getName(), name);
            EXPECT_EQ(screen->isVisible(), screen == mainMenu) << name;
        }
        game.finish();
        firstOptions = goo_test::readFile(game.preferences() + "options.xml");
    }
    ASSERT_FALSE(firstOptions.empty());

    goo_test::GameStart game(1138, 640, 320);
    // The save has to be in place before start, which counts this run on top of it: the 1 left by
    // the first game becomes 2.
    game.writeSave("options.xml", firstOptions);
    game.start();
    ASSERT_TRUE(nagScreenGB2);
    EXPECT_FALSE(mainMenu->isVisible());
    EXPECT_TRUE(nagScreenGB2->isVisible());
    ASSERT_NE(nagScreenGB2->getTransition(), nullptr);
    EXPECT_EQ(nagScreenGB2->getTransition()->getType(), 6);
    EXPECT_EQ(nagScreenGB2->getMaybeLaterWindow(), mainMenu);
    // The flag is saved at once, with this run counted.
    EXPECT_EQ(savedDisplay(game.preferences(), "gb2startupnagscreen"), "true");
    EXPECT_EQ(savedDisplay(game.preferences(), "numruns"), "2");

    // Maybe later hands over to the title screen.
    game.frames(40);
    // The screen is still in its transition right after start, so frames pass before the press,
    // and more after it before visibility is checked.
    nagScreenGB2->buttonReleased(nagScreenGB2->getMaybeLaterButton());
    game.frames(40);
    EXPECT_FALSE(nagScreenGB2->isVisible());
    EXPECT_TRUE(mainMenu->isVisible());
    EXPECT_TRUE(mainMenu->isAlwaysActive());
}

TEST(StartUpTest, ShutdownWritesTheFourFilesAndLeavesTheRunCountAsItWas) {
    goo_test::GameStart game(1138, 640, 320);
    game.start();
    game.frames(3);
    const std::string preferences = game.preferences();
    // Removed while the game runs, so that finding the files afterwards proves finish wrote them.
    // Removing a file that is absent is not an error.
    for (const char* file : {"options.xml", "eatenentities.xml", "levelprogress.xml", "profiles.xml"}) {
        std::filesystem::remove(preferences + file);
    }
    game.finish();
    for (const char* file : {"options.xml", "eatenentities.xml", "levelprogress.xml", "profiles.xml"}) {
        EXPECT_TRUE(std::filesystem::exists(preferences + file)) << file;
    }
    // No singleton came back after it was freed: a second options record would have counted a run.
    EXPECT_EQ(savedDisplay(preferences, "numruns"), "1");
    // The globals must be null as well as their objects freed, or a later game in this process
    // would see stale pointers.
    EXPECT_EQ(mainMenu, nullptr);
    EXPECT_EQ(gameWindow, nullptr);
    EXPECT_EQ(g_options, nullptr);
    EXPECT_FALSE(ZGUI::Manager::instanceExists());
}

} // namespace
