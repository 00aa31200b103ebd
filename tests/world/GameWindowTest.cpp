/*
 * Plays short levels on a headless toolkit to check how the play screen starts, wins, fails,
 * pauses and shows tips. Each test writes its own kinds and level file, loads them into a new play
 * screen and then steps time by hand, so the rules can be tested right at their time limits. A win
 * or a failure is first only decided; the hand-over that pauses the game follows in a later frame.
 * Options and profiles are singletons that outlast a play screen, so the fixture resets what the
 * tests rely on.
 */
#include "GameWindow.h"

#include "Cheats.h"
#include "DEvent.h"
#include "EatenEntities.h"
#include "Entity.h"
#include "EntityDefs.h"
#include "EntityEngine.h"
#include "GraphicButton.h"
#include "GreyGoo.h"
#include "Level.h"
#include "Manager.h"
#include "MultiTouchTracker.h"
#include "Options.h"
#include "PlayContent.h"
#include "Profiles.h"
#include "SpriteCamera.h"
#include "Timer.h"
#include "TipWindow.h"
#include "ToolkitHarness.h"
#include "Transition.h"
#include "VirtualJoystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

const char* const kKinds = R"(<entitydefs>
    <entitydef name="greygoo" imagemap="particles"/>
    <entitydef name="crumb" imagemap="particles"/>
</entitydefs>)";

// A level of 2000 x 1500 with the goo at the centre and the given root attributes and children.
std::string level(const std::string& attributes, const std::string& children = "") {
    // The goo's area of 400 is a number other tests build on: it already satisfies a victory size
    // of 300, and it is four times smaller than the 1600 expected after the enlarging word.
    return "<level width=\"2000\" height=\"1500\" " + attributes + "><goo x=\"0\" y=\"0\" area=\"400\"/>" +
           children + "</level>";
}

// The play screen on the headless toolkit, over level files of our own; frames are driven by hand
// with a chosen frame time. A plain window stands in for the pause screen.
class GameWindowTest : public ::testing::Test {
protected:
    // The play screen is never given a pointer to the pause screen, so the window's name and its
    // place in the manager are what connect the two. The control method is set because some tests
    // leave another one behind in the singleton.
    GameWindowTest() {
        Profiles::deleteInstance();
        Options::instance()->setControlMethod(Options::kTouch);
        pauseScreen.setName("gamepaused");
        pauseScreen.setVisible(false);
        toolkit.manager()->addWindow(&pauseScreen);
    }
    // The manager was given plain pointers, so both windows have to leave it before they are
    // destroyed. The play screen goes before the profiles are dropped.
    ~GameWindowTest() override {
        if (game) {
            toolkit.manager()->removeWindow(game.get());
        }
        toolkit.manager()->removeWindow(&pauseScreen);
        game.reset();
        Profiles::deleteInstance();
    }

    // The files must be in place before the level is loaded. Unpausing at the end lets the frames
    // that follow move the level's time.
    void start(const std::string& levelXml, const std::string& kinds = kKinds) {
        content.write("host_assets/graphics/full/entitydefs.xml", kinds);
        content.writeLevel("test.xml", levelXml);
        makeGame();
        game->loadLevel("test.xml", GameWindow::kCasual);
        game->setPaused(false);
    }
    // A new play screen in place of the last one.
    void makeGame() {
        // Has to happen first: the assignment below destroys the old window, and the manager would
        // be left with a dangling pointer. The new window is constructed before the old one goes,
        // so both exist for a moment.
        if (game) {
            toolkit.manager()->removeWindow(game.get());
        }
        game = std::make_unique<GameWindow>();
        toolkit.manager()->addWindow(game.get());
    }

    // Calls the play screen directly and not through the manager, so other windows and the toolkit
    // get no time from this.
    void frame(double seconds) {
        ZGUI::Timer::staticDeltaT = seconds;
        game->updateSelf();
    }

    // The order matters: the toolkit is built on the path of this content, and members are
    // destroyed in reverse, so the files outlast everything that reads them.
    goo_test::PlayContent content;
    goo_test::ToolkitHarness toolkit{1024, 768, content.path()};
    ZGUI::Window pauseScreen;
    std::unique_ptr<GameWindow> game;
};

// The origin is the middle of the level, so a size of 2000 x 1500 puts the left edge at -1000 and
// the bottom at 750. The goo itself counts as the one entity in the engine.
TEST_F(GameWindowTest, ALevelStartsWithTheGooInTheEngineAndTheCameraOnIt) {
    start(level(R"(growthrate="0.3")"));
    ASSERT_NE(game->getGreyGoo(), nullptr);
    EXPECT_EQ(game->getEntityEngine()->getNumEntities(), 1);
    EXPECT_EQ(game->getLevelWidth(), 2000);
    EXPECT_EQ(game->getLevelLeft(), -1000);
    EXPECT_EQ(game->getLevelBottom(), 750);
    EXPECT_DOUBLE_EQ(game->getGrowthRate(), 0.3);
    EXPECT_EQ(game->getLevelFilename(), "test.xml");
    EXPECT_DOUBLE_EQ(game->getGreyGoo()->getActualArea(), 400);
    ASSERT_NE(game->getSpriteCamera(), nullptr);
    EXPECT_NEAR(game->getSpriteCamera()->getPos().getX(), 0, 1e-9);
    EXPECT_NEAR(game->getSpriteCamera()->getZoom(), 0.8, 1e-9);
    EXPECT_FALSE(game->isTipVisible());
}

// The level holds nothing to eat, so its rule is met from the start and only the clock holds the
// win back: 1.65 + 0.25 = 1.90 is too early, while 1.75 + 0.25 = 2.0 is just enough.
TEST_F(GameWindowTest, AWinCountsFromTwoSecondsAndHandsOverHalfASecondLater) {
    struct Case {
        double timeBefore;
        bool wins;
    };
    // Frames of 0.25 s add up exactly.
    for (const Case& c : {Case{1.65, false}, Case{1.75, true}}) {
        SCOPED_TRACE(c.timeBefore);
        start(level(R"(victoryeateverything="true")"));
        game->setLevelTime(c.timeBefore);
        frame(0.25);
        EXPECT_EQ(game->isWon(), c.wins);
    }
    // The loop's last case is still loaded, so this continues from the level that was won.
    const double wonAt = game->getLevelTime();
    frame(0.25);
    frame(0.25); // 0.5 s after the win: not yet
    EXPECT_FALSE(game->isPaused());
    EXPECT_EQ(game->getTransition(), nullptr);
    // The delay has to be exceeded, not just reached: 0.5 s was not enough, 0.75 s is.
    frame(0.25);
    EXPECT_TRUE(game->isPaused());
    ASSERT_NE(game->getTransition(), nullptr);
    EXPECT_EQ(game->getTransition()->getType(), 5);
    // The clock stopped at the win.
    EXPECT_EQ(game->getLevelTime(), wonAt);
}

TEST_F(GameWindowTest, EachVictoryRuleWinsOnItsOwn) {
    start(level(R"(numspecialentities="2")", R"(<emitter type="spot" entitydef="crumb" posx="300"/>)"));
    // Past the two seconds before which no win counts, so that only the rule under test decides.
    game->setLevelTime(3);
    frame(0.25);
    EXPECT_FALSE(game->isWon());
    game->addSpecialEntityEaten();
    game->addSpecialEntityEaten();
    frame(0.25);
    EXPECT_TRUE(game->isWon());

    // The goo starts at 400, above the 300 asked for, so the first frame already wins.
    start(level(R"(victorysize="300")"));
    game->setLevelTime(3);
    frame(0.25);
    EXPECT_TRUE(game->isWon());

    // Zero switches a rule off. Taken as a goal it would be met at once, by an area of 400 and by
    // no special entities eaten.
    start(level(R"(victorysize="0" numspecialentities="0")"));
    game->setLevelTime(3);
    frame(0.25);
    EXPECT_FALSE(game->isWon());
}

TEST_F(GameWindowTest, WithoutTheGooKindTheLevelFailsOnceTheGooIsGoneLongEnough) {
    // The level still asks for a goo, but no kind of that name exists, so none is made.
    const std::string noGoo = R"(<entitydefs><entitydef name="crumb" imagemap="particles"/></entitydefs>)";
    struct Case {
        double gone;
        bool fails;
    };
    // One frame covers the whole time. The limit of 0.15 s must be exceeded, and both times are
    // far below the two seconds a win needs, so the victory rule cannot interfere.
    for (const Case& c : {Case{0.15, false}, Case{0.16, true}}) {
        SCOPED_TRACE(c.gone);
        start(level(R"(victoryeateverything="true")"), noGoo);
        EXPECT_EQ(game->getGreyGoo(), nullptr);
        frame(c.gone);
        EXPECT_EQ(game->isFailed(), c.fails);
    }
    // The failure dialog comes 0.5 s after the failure was decided.
    frame(0.25);
    frame(0.25);
    EXPECT_FALSE(game->isPaused());
    frame(0.25);
    EXPECT_TRUE(game->isPaused());
}

TEST_F(GameWindowTest, TheNothingSmallerCheckRestartsItsPeriodWithEveryMeal) {
    // An emitter with nothing scheduled leaves nothing for the goo to grow on.
    start(level(R"(smallerentitycheck="true")",
                R"(<emitter type="spot" entitydef="crumb" minarea="100" maxarea="200" posx="300"/>)"));
    // The period is 5 s: 19 frames make 4.75 s, one frame short of the failure.
    for (int i = 0; i < 19; ++i) {
        frame(0.25);
    }
    EXPECT_FALSE(game->isFailed());
    // Made here and not by the engine, so the test owns it; it only stands for a meal.
    Entity crumb(game->getEntityDefs()->getEntityDef("crumb"), game.get());
    game->gooAteEntity(&crumb);
    // Now 9.5 s have passed in all, but only 4.75 s since the meal, so the level goes on. The next
    // frame completes 5 s and fails it.
    for (int i = 0; i < 19; ++i) {
        frame(0.25);
    }
    EXPECT_FALSE(game->isFailed());
    frame(0.25);
    EXPECT_TRUE(game->isFailed());
    EXPECT_EQ(game->getEatenEntities()->getEntityNumByIndex(0)->count, 1);
}

TEST_F(GameWindowTest, AWinWithinHalfASecondOfAFailureCancelsIt) {
    start(level(R"(smallerentitycheck="true" numspecialentities="1")",
                R"(<emitter type="spot" entitydef="crumb" minarea="100" maxarea="200" posx="300"/>)"));
    // Twenty frames of 0.25 s complete the 5 s period, so the last of them decides the failure.
    for (int i = 0; i < 20; ++i) {
        frame(0.25);
    }
    ASSERT_TRUE(game->isFailed());
    frame(0.25);
    // The next frame comes 0.5 s after the failure, the last moment at which its hand-over is
    // still pending and a win can replace it.
    game->addSpecialEntityEaten();
    frame(0.25);
    EXPECT_TRUE(game->isWon());
    EXPECT_FALSE(game->isFailed());
    // One second is longer than either delay, so a failure that was still pending would have shown
    // by now.
    for (int i = 0; i < 4; ++i) {
        frame(0.25);
    }
    // The victory hand-over, not the failure's: the failure dialog was never made active.
    EXPECT_TRUE(game->isPaused());
    EXPECT_FALSE(game->isFailed());
}

// Each refusal is tested with the other two conditions out of the way, and the last request, with
// none of them present, shows that it was they that blocked it.
TEST_F(GameWindowTest, PauseRequestsAreRefusedWhilePausedUnderATipOrWhileThePauseScreenMoves) {
    start(level(""));
    game->setPaused(true);
    game->setPauseTransition();
    EXPECT_EQ(pauseScreen.getTransition(), nullptr);

    game->setPaused(false);
    game->setTipVisible(true);
    game->setPauseTransition();
    EXPECT_EQ(pauseScreen.getTransition(), nullptr);
    game->setTipVisible(false);

    auto* moving = new ZGUI::Transition();
    pauseScreen.setTransition(moving);
    game->setPauseTransition();
    // Comparing the pointer shows that the running transition was kept, not replaced by a new one
    // of the same kind.
    EXPECT_EQ(pauseScreen.getTransition(), moving);
    EXPECT_FALSE(game->isPaused());
    pauseScreen.setTransition(nullptr);

    game->setPauseTransition();
    ASSERT_NE(pauseScreen.getTransition(), nullptr);
    EXPECT_TRUE(pauseScreen.isAlwaysActive());
    EXPECT_TRUE(game->isPaused());
    EXPECT_FALSE(game->isAlwaysActive());
}

TEST_F(GameWindowTest, PauseKeysOpenThePauseScreen) {
    for (int key : {4, 24, 40, 5}) {
        SCOPED_TRACE(key);
        start(level(""));
        // The pause screen outlives the play screens, and a transition left by the previous key
        // would make it refuse this one. Key 5 is the counter-example that must do nothing.
        pauseScreen.setTransition(nullptr);
        ZGUI::DEvent event;
        event.type = ZGUI::EVENT_KEY_DOWN;
        event.key = key;
        game->messageCallback(event);
        EXPECT_EQ(game->isPaused(), key != 5);
    }
}

TEST_F(GameWindowTest, ThreeFingersTappedTogetherPauseAndTwoDoNot) {
    for (int fingers : {2, 3}) {
        SCOPED_TRACE(fingers);
        start(level(""));
        pauseScreen.setTransition(nullptr);
        // The count lives in the options and keeps growing, so only the difference is compared.
        const int pausesBefore = Options::instance()->getNumThreeFingerTapPauses();
        // All fingers get their first phase before any gets its second, so the touches overlap and
        // count as one tap.
        for (int phase : {0, 2}) {
            for (int id = 1; id <= fingers; ++id) {
                ZGUI::DEvent touch;
                touch.type = ZGUI::EVENT_TOUCH;
                touch.phase = phase;
                // Gives 21 and 22 in the first round and 31 to 33 in the second, so the shared
                // tracker cannot confuse touches of the two rounds.
                touch.id = id + 10 * fingers;
                touch.touchX = 100 * id;
                touch.touchY = 300;
                game->messageCallback(touch);
                ZGUI::MultiTouchTracker::instance()->touchMessage(touch);
            }
            // Time for the toolkit and for the play screen has to be moved separately, since
            // frame() only reaches the latter.
            toolkit.update(0.1);
            frame(0.1);
        }
        EXPECT_EQ(game->isPaused(), fingers == 3);
        EXPECT_EQ(Options::instance()->getNumThreeFingerTapPauses() - pausesBefore, fingers == 3 ? 1 : 0);
    }
}

TEST_F(GameWindowTest, ThePauseButtonShowsOnlyForTiltJoystickAndController) {
    for (int method = 0; method <= 7; ++method) {
        SCOPED_TRACE(method);
        // Set before the level starts and read after one frame, because the button's visibility is
        // checked once the play screen has updated.
        Options::instance()->setControlMethod(method);
        start(level(""));
        frame(0.01);
        EXPECT_EQ(game->getPauseButton()->isVisible(), method == 0 || method == 2 || method == 3);
    }
}

TEST_F(GameWindowTest, ATouchBegunOnThePauseButtonNeverReachesTheJoystick) {
    Options::instance()->setControlMethod(Options::kJoystick);
    start(level(""));
    frame(0.01);
    ZGUI::GraphicButton* button = game->getPauseButton();
    ASSERT_TRUE(button->isVisible());
    struct Case {
        int x, y;
        bool reachesJoystick;
    };
    const Case cases[] = {{button->getPixPosX() + 18, button->getPixPosY() + 18, false}, {200, 600, true}};
    for (const Case& c : cases) {
        // No touch in this test is ever ended, so the joystick is cleared to keep one case from
        // deciding the next.
        game->getVirtualJoystick()->reset();
        ZGUI::DEvent touch;
        touch.type = ZGUI::EVENT_TOUCH;
        touch.phase = 0;
        touch.id = 7;
        touch.touchX = c.x;
        touch.touchY = c.y;
        game->messageCallback(touch);
        EXPECT_EQ(game->getVirtualJoystick()->isTouching(), c.reachesJoystick) << c.x << "," << c.y;
    }
}

// The tip stops the clock by itself: start() has already unpaused the game, and the level time
// still stays at 0. The text in the level file is a key, which the tip window shows translated.
TEST_F(GameWindowTest, ATipStopsTheLevelUntilItIsClosed) {
    start(level("", R"(<tip title="continue" text="tipcontinuetip"/>)"));
    EXPECT_TRUE(game->isTipVisible());
    EXPECT_TRUE(game->getTipWindow()->isVisible());
    EXPECT_EQ(game->getTipWindow()->getTipText(), "Back to the game");
    frame(0.25);
    EXPECT_EQ(game->getLevelTime(), 0);
    game->setPauseTransition();
    EXPECT_FALSE(game->isPaused());
    game->getTipWindow()->resumeGame();
    EXPECT_FALSE(game->isTipVisible());
    frame(0.25);
    EXPECT_EQ(game->getLevelTime(), 0.25);
}

// The file name is what counts here: the level has no tip of its own, and start() would save it
// under another name. Method 42 matches no known control, so the tip appears with an empty text
// and is not left out.
TEST_F(GameWindowTest, TheFirstLevelAlwaysShowsATipWhateverTheControlMethod) {
    Options::instance()->setControlMethod(42);
    content.write("host_assets/graphics/full/entitydefs.xml", kKinds);
    content.writeLevel("soil.xml", level(""));
    makeGame();
    game->loadLevel("soil.xml", GameWindow::kCasual);
    EXPECT_TRUE(game->isTipVisible());
    EXPECT_EQ(game->getTipWindow()->getTipText(), "");
}

// The words act at once, without a frame. Time goes from 10 to 5 and the area from 400 to 1600,
// which doubles the goo's side length.
TEST_F(GameWindowTest, HiddenWordsEnlargeTheGooAndHalveTheLevelTime) {
    start(level(""));
    game->setLevelTime(10);
    game->hiddenWordTyped(Cheats::WORD_HALF_TIME);
    EXPECT_EQ(game->getLevelTime(), 5);
    game->hiddenWordTyped(Cheats::WORD_BIG_GOO);
    EXPECT_DOUBLE_EQ(game->getGreyGoo()->getActualArea(), 1600);
}

// The first file is never written and the second has a size of 0, yet both must end in the same
// playable state.
TEST_F(GameWindowTest, ALevelThatDoesNotLoadOrHasNoSizePlaysWithOnlyTheGoo) {
    content.write("host_assets/graphics/full/entitydefs.xml", kKinds);
    content.writeLevel("nosize.xml", R"(<level width="0" height="0"><goo x="5" y="5"/></level>)");
    for (const char* file : {"nosuchlevel.xml", "nosize.xml"}) {
        SCOPED_TRACE(file);
        makeGame();
        game->loadLevel(file, GameWindow::kCasual);
        game->setPaused(false);
        EXPECT_EQ(game->getLevelWidth(), 0);
        EXPECT_EQ(game->getEntityEngine()->getNumEntities(), 1);
        // The camera works out its zoom and position during these frames; with a level size of 0,
        // a division by it would show up below as a value that is not finite.
        for (int i = 0; i < 10; ++i) {
            frame(1.0 / 60);
        }
        game->draw();
        EXPECT_FALSE(game->isFailed());
        ASSERT_NE(game->getSpriteCamera(), nullptr);
        EXPECT_TRUE(std::isfinite(game->getSpriteCamera()->getZoom()));
        EXPECT_GT(game->getSpriteCamera()->getZoom(), 0);
        EXPECT_TRUE(std::isfinite(game->getSpriteCamera()->getPos().getX()));
    }
}

} // namespace
