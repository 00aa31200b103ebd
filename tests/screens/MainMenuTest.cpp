// The title screen in a started game.
#include "MainMenu.h"
#include "Cheats.h"
#include "GameStart.h"
#include "Label.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

namespace {

// Starts from a set of conditions that allows the splash, then changes one value at a time, so
// that a refusal can be put down to a single condition.
TEST(MainMenuTest, SplashAdWaitsForAStillTitleScreenAndAReleasedPointer) {
    using C = MainMenu::SplashConditions;
    // otherAdShown, splashReady, exitDialogBusy, pointerDown, visible, inTransition
    const C ready{false, true, false, false, true, false};
    EXPECT_TRUE(MainMenu::splashMayStart(ready));
    struct Case {
        const char* what;
        C conditions;
    };
    // Values are positional, in the order of the list above. "A finger down" differs from the
    // ready set only in its fourth value, pointerDown.
    const Case blocked[] = {
        {"another advertisement shown this run", {true, true, false, false, true, false}},
        {"no splash ready", {false, false, false, false, true, false}},
        {"the quit dialog up or moving", {false, true, true, false, true, false}},
        {"a finger down", {false, true, false, true, true, false}},
        {"the title screen hidden", {false, true, false, false, false, false}},
        {"the title screen fading", {false, true, false, false, true, true}},
    };
    for (const Case& c : blocked) {
        EXPECT_FALSE(MainMenu::splashMayStart(c.conditions)) << c.what;
    }
}

// The label's text is already there while it is hidden; typing the word changes only whether it
// shows.
TEST(MainMenuTest, TheVersionLabelShowsOnlyOnceItsWordIsTyped) {
    goo_test::GameStart game(1138, 640, 320);
    game.start();
    ZGUI::Label* version = mainMenu->getVersionLabel();
    EXPECT_FALSE(version->isVisible());
    EXPECT_EQ(version->getText(), "Version: 1, 8, 7, 0 ");
    game.type(Cheats::getHiddenWord(Cheats::WORD_VERSION));
    EXPECT_TRUE(version->isVisible());
    // The position is read after one frame, as offsets from the menu's own corner.
    game.frames(1);
    EXPECT_EQ(version->getLeft() - mainMenu->getLeft(), 70);
    EXPECT_EQ(version->getTop() - mainMenu->getTop(), 300);
}

} // namespace
