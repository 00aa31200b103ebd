// The comic viewer in a started game: pages on a tablet, the snapping strip on a phone, and where
// the comic leads.
#include "ComicWindow.h"

#include "ChunkedImage.h"
#include "ComicFrame.h"
#include "ComicFrameWindow.h"
#include "GameStart.h"
#include "GameWindow.h"
#include "Level.h"
#include "MainMenu.h"
#include "Manager.h"
#include "NagScreen.h"
#include "TextButton.h"
#include "TouchScrollArea.h"
#include "Transition.h"
#include "ZGUIMain.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The game is built by start() and not in SetUp, because each test picks its own screen and level.
// The comic and level pointers belong to the game started last and must not be used once it is
// gone.
class ComicWindowTest : public ::testing::Test {
protected:
    // A started game with the level loaded as the level start dialog loads it.
    void start(bool tablet, const std::string& levelFile) {
        game = tablet ? std::make_unique<goo_test::GameStart>(1024, 768, 132)
                      : std::make_unique<goo_test::GameStart>(1138, 640, 320);
        game->start();
        game->frames(2);
        // The global is read only after the game has started, and again at each start, so that the
        // pointer is that of the current game.
        comic = comicWindow;
        gameWindow->loadLevel(levelFile, 1);
        level = gameWindow->getLevel();
        // A failed assertion here returns from this helper only; the calling test carries on.
        ASSERT_NE(level, nullptr);
    }
    // Opened as the level start dialog opens it.
    void open(bool end = false) {
        mainMenu->setVisible(false);
        mainMenu->setAlwaysActive(false);
        comic->setGameWindow(gameWindow);
        comic->setGoToNagScreen(false);
        comic->setEnd(end);
        comic->setVisible(true);
        comic->setAlwaysActive(true);
        game->frames(2);
    }
    void next() { comic->buttonReleased(comic->getNextButton()); }
    // The comic has handed over.
    bool left() {
        // The handover shows in two signs together: the viewer no longer takes input, and its
        // outgoing transition, type 10, is already set. The viewer may still be visible while that
        // transition runs, so visibility is not asked.
        return !comic->isAlwaysActive() && comic->getTransition() && comic->getTransition()->getType() == 10;
    }

    std::unique_ptr<goo_test::GameStart> game;
    ComicWindow* comic = nullptr;
    Level* level = nullptr;
};

TEST_F(ComicWindowTest, AOnePageComicOnATabletEndsAtTheFirstNextInTheUnpausedLevel) {
    start(true, "bugs1.xml");
    ASSERT_EQ(level->startComic.size(), 1u);
    open();
    ASSERT_NE(comic->getFrameA()->getImage(), nullptr);
    EXPECT_EQ(comic->getFrameA()->getImage()->getWidth(), 1024);
    EXPECT_TRUE(comic->getFrameA()->isVisible());
    EXPECT_FALSE(comic->getFrameB()->isVisible());
    next();
    EXPECT_TRUE(left());
    EXPECT_TRUE(gameWindow->isVisible());
    EXPECT_TRUE(gameWindow->isAlwaysActive());
    EXPECT_FALSE(gameWindow->isPaused());
    game->frames(40);
    // Both pages are freed once the viewer has faded out.
    EXPECT_FALSE(comic->isVisible());
    EXPECT_EQ(comic->getFrameA()->getImage(), nullptr);
}

TEST_F(ComicWindowTest, NextIsIgnoredWhileATabletPageFades) {
    start(true, "bugs1.xml");
    // The level has a single page of its own, so a second is appended before opening to give Next
    // a page to turn to.
    level->startComic.push_back(ComicFrame{"comic3", "comic3textoverlay.xml"});
    open();
    next();
    EXPECT_TRUE(comic->isPageTurning());
    EXPECT_EQ(comic->getComicFrameNum(), 1);
    ASSERT_NE(comic->getFrameB()->getTransition(), nullptr);
    // During a page turn the new page comes in on frame B while the old one goes out on frame A,
    // each with its own transition. Both are visible meanwhile, which is why
    // exactlyOneFrameVisible is false.
    EXPECT_EQ(comic->getFrameB()->getTransition()->getType(), 9);
    EXPECT_EQ(comic->getFrameA()->getTransition()->getType(), 4);
    EXPECT_FALSE(comic->exactlyOneFrameVisible());
    EXPECT_FALSE(comic->contains(10, 10));
    // A press in mid-fade must neither advance the page number nor leave the comic, although this
    // is already the last page.
    next();
    EXPECT_EQ(comic->getComicFrameNum(), 1);
    EXPECT_FALSE(left());

    game->frames(40);
    EXPECT_TRUE(comic->exactlyOneFrameVisible());
    EXPECT_TRUE(comic->getFrameB()->isVisible());
    EXPECT_EQ(comic->getFrameA()->getImage(), nullptr);
    next();
    EXPECT_TRUE(left());
    EXPECT_FALSE(comic->isPageTurning());
}

TEST_F(ComicWindowTest, SnapPointsStandAtEachPanelAndNeverPastTheFarRight) {
    struct Case {
        int width, panels, view;
        std::vector<int> points;
    };
    // A panel's point is its index times width / panels, cut to a whole number and limited to
    // width - view. For 2726, 6 and 1108 the panel is 454.33 wide and the limit is 1618: panels 0
    // to 3 give 0, 454, 908 and 1363, while panels 4 and 5 both pass the limit and share the one
    // point 1618. With 1366, 3 and 400 the last panel stands at 910, short of the limit, so 966 is
    // added as a final point.
    const Case cases[] = {
        {2726, 6, 1108, {0, 454, 908, 1363, 1618}},
        {1366, 3, 1108, {0, 258}},
        {1366, 3, 400, {0, 455, 910, 966}},
        // A strip no wider than the view has one point.
        {800, 3, 1108, {0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComicWindow::panelSnapPoints(c.width, c.panels, c.view), c.points)
            << c.width << " " << c.view;
    }
    EXPECT_EQ(ComicWindow::panelsOfPage("comic2"), 3);
    EXPECT_EQ(ComicWindow::panelsOfPage("comic1"), 6);
}

TEST_F(ComicWindowTest, NextStepsThePhoneStripThroughItsPanelsAndSkipBecomesContinue) {
    struct Case {
        const char* level;
        int presses; // Next presses before the one that leaves
    };
    for (const Case& c : {Case{"soil.xml", 2}, Case{"bugs1.xml", 1}}) {
        start(false, c.level);
        open();
        ZGUI::TouchScrollArea* strip = comic->getScrollArea();
        ASSERT_NE(strip, nullptr);
        const int last = strip->getNumSnapPoints() - 1;
        ASSERT_GE(last, 1) << c.level;
        EXPECT_EQ(comic->getNextButton()->getText(), "Skip");
        int before = strip->getCurrentSnapPoint();
        EXPECT_EQ(before, 0);
        for (int i = 0; i < c.presses; ++i) {
            next();
            // The strip scrolls over many frames, so the snap point is read only after it has had
            // time to settle.
            game->frames(90);
            const int now = strip->getCurrentSnapPoint();
            // A press has to move forward, but not by exactly one point; the number of presses in
            // the case fixes how soon the end is reached.
            EXPECT_GT(now, before) << c.level << " press " << i;
            EXPECT_LE(now, last) << c.level;
            EXPECT_FALSE(left()) << c.level;
            before = now;
        }
        EXPECT_EQ(strip->getCurrentSnapPoint(), last) << c.level;
        EXPECT_EQ(comic->getNextButton()->getText(), "Continue") << c.level;
        next();
        EXPECT_TRUE(left()) << c.level;
        EXPECT_FALSE(gameWindow->isPaused()) << c.level;
        // The old game must go before the next start(): assigning a new unique_ptr builds the new
        // game first and destroys the old one afterwards, so two games would exist at once.
        game.reset();
    }
}

TEST_F(ComicWindowTest, TheEndComicEndsInTheCreditsAndThePromotionReplacesTheLevelWhenAsked) {
    start(true, "end.xml");
    ASSERT_EQ(level->endComic.size(), 1u);
    open(true);
    ASSERT_NE(comic->getFrameA()->getImage(), nullptr);
    next();
    EXPECT_TRUE(left());
    ZGUI::Window* credits = ZGUI::Manager::instance()->getChild("creditswindow");
    EXPECT_TRUE(credits->isAlwaysActive());
    ASSERT_NE(credits->getTransition(), nullptr);
    EXPECT_EQ(credits->getTransition()->getType(), 9);
    game->frames(60);
    // Puts the credits away by hand so that they do not stay active during the second half of the
    // test.
    credits->setAlwaysActive(false);
    credits->setVisible(false);

    // The level is hidden and paused beforehand so that the checks at the end can tell that the
    // way to the promotion leaves it so, unlike the ordinary way out, which shows and unpauses it.
    gameWindow->setVisible(false);
    gameWindow->setPaused(true);
    open();
    // Has to come after open(), which sets this flag to false.
    comic->setGoToNagScreen(true);
    next();
    EXPECT_TRUE(left());
    auto* promotion = dynamic_cast<NagScreen*>(ZGUI::Manager::instance()->getChild("nagscreengb2"));
    ASSERT_NE(promotion, nullptr);
    EXPECT_TRUE(promotion->isAlwaysActive());
    EXPECT_EQ(promotion->getMaybeLaterWindow(), ZGUI::Manager::instance()->getChild("levelselect"));
    EXPECT_FALSE(gameWindow->isVisible());
    EXPECT_TRUE(gameWindow->isPaused());
}

} // namespace
