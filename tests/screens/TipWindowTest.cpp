/*
 * Checks how a tip dialog sizes itself, which pointer positions it claims and how it gives control
 * back to the game window. The fixture builds a small content folder with one known picture,
 * starts a toolkit on it and puts a tip on top. The sizing tests go through activate, which sets
 * text and picture before sending the activation and returns the text's measured height, so
 * expected sizes follow from that height and not from fixed font metrics.
 */
#include "TipWindow.h"

#include "GameWindow.h"
#include "Graphic.h"
#include "Manager.h"
#include "PlayContent.h"
#include "TextBox.h"
#include "TextButton.h"
#include "ToolkitHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kPictureWidth = 120;
constexpr int kPictureHeight = 300;

struct TipContent : goo_test::PlayContent {
    TipContent() { addImageMap("tippic", kPictureWidth, kPictureHeight); }
};

class TipWindowTest : public ::testing::Test {
protected:
    // Activates the tip with a text and picture; the text box's content height after it.
    int activate(const std::string& text, const std::string& image) {
        tip.setTipText(text);
        tip.setTipImage(image);
        tip.messageActivate();
        return tip.getTextBox()->getContentHeight();
    }

    // The order of these members matters: the toolkit is given the content's path, and destruction
    // runs backwards, so the tip goes first and the content folder last.
    TipContent content;
    goo_test::ToolkitHarness toolkit{1024, 768, content.path()};
    TipWindow tip;
};

// 60 sentences of 33 characters, 1980 in all.
std::string longText() {
    std::string text;
    for (int i = 0; i < 60; ++i) {
        text += "Eat everything smaller than you. ";
    }
    return text;
}

TEST_F(TipWindowTest, TheDialogIsSizedRoundTheTextAndThePicture) {
    struct Case {
        const char* name;
        std::string text;
        std::string image;
    };
    const Case cases[] = {
        {"short text alone", "Tap to move.", ""},
        {"long text alone", longText(), ""},
        {"short text beside a taller picture", "Tap to move.", "tippic"},
        {"long text beside the picture", longText(), "tippic"},
        {"an unknown picture name", "Tap to move.", "nosuchpicture"},
    };
    // One tip serves all the cases, so the unknown name, coming right after a shown picture, also
    // proves that the old picture is hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int textHeight = activate(c.text, c.image);
        const bool withPicture = c.image == "tippic";
        EXPECT_EQ(tip.getPicture()->isVisible(), withPicture);
        if (withPicture) {
            EXPECT_EQ(tip.getPixWidth(), kPictureWidth + 300 + 60);
            // The picture asks for 300 + 40 = 340, so the text decides the height once it is
            // taller than 200.
            EXPECT_EQ(tip.getPixHeight(), std::max(textHeight + 140, kPictureHeight + 40));
            EXPECT_EQ(tip.getContinueButton()->getHalign(), ZGUI::Window::ALIGN_RIGHT);
        } else {
            EXPECT_EQ(tip.getPixWidth(), 300 + 40);
            EXPECT_EQ(tip.getPixHeight(), textHeight + 140);
            EXPECT_EQ(tip.getContinueButton()->getHalign(), ZGUI::Window::ALIGN_CENTER);
        }
        EXPECT_EQ(tip.getContinueButton()->getValign(), ZGUI::Window::ALIGN_BOTTOM);
    }
}

TEST_F(TipWindowTest, ALongerTextMakesTheDialogTallerByItsHeight) {
    const int shortHeight = activate("Tap to move.", "");
    const int shortDialog = tip.getPixHeight();
    const int longHeight = activate(longText(), "");
    EXPECT_GT(longHeight, shortHeight);
    // The fixed 140 cancels out in the difference, leaving just the two text heights.
    EXPECT_EQ(tip.getPixHeight() - shortDialog, longHeight - shortHeight);
    // The picture's height wins while the text is shorter than it.
    activate("Tap to move.", "tippic");
    EXPECT_EQ(tip.getPixHeight(), kPictureHeight + 40);
}

TEST_F(TipWindowTest, TheTitleIsKeptButNotShown) {
    tip.setTipTitle("tip");
    activate("Tap to move.", "");
    EXPECT_EQ(tip.getTipTitle(), "tip");
    EXPECT_EQ(tip.getTitle(), "");
    EXPECT_EQ(tip.getTextBox()->getText(), "Tap to move.");
}

TEST_F(TipWindowTest, AVisibleTipTakesEveryPointerPosition) {
    tip.setVisible(true);
    EXPECT_TRUE(tip.contains(1000, 700));
    EXPECT_TRUE(tip.contains(0.99, 0.99));
    tip.setVisible(false);
    EXPECT_FALSE(tip.contains(1000, 700));
    tip.setAlwaysActive(true);
    // Still hidden here: being always active is enough by itself.
    EXPECT_TRUE(tip.contains(1000, 700));
}

TEST_F(TipWindowTest, ContinueHandsTheGameBack) {
    GameWindow game;
    toolkit.manager()->addWindow(&game);
    game.setTipVisible(true);
    tip.setVisible(true);
    tip.setAlwaysActive(true);
    tip.buttonReleased(tip.getContinueButton());
    EXPECT_FALSE(game.isTipVisible());
    EXPECT_TRUE(game.isAlwaysActive());
    EXPECT_FALSE(tip.isAlwaysActive());
    ASSERT_NE(tip.getTransition(), nullptr);
    // The game window is a local of this test, so the manager has to let go of it before it is
    // destroyed.
    toolkit.manager()->removeWindow(&game);
}

} // namespace
