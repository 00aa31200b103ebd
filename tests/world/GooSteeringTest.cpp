/*
 * Plays levels in a real play screen and checks how touches become movement of the goo. A world
 * point is turned into a screen pixel with the current camera and sent to the window as a touch
 * event; the frames run afterwards let the controller act on it, and the tests read back its
 * target, its travel state and the goo's velocity. An event alone moves nothing forward in time,
 * so the order of touches and frames is part of each scenario. One fixture holds the window, the
 * goo and the last finger position, and a second one reuses it with another level.
 */
#include "ControllerGreyGoo.h"

#include "DEvent.h"
#include "EntityDef.h"
#include "EntityDefs.h"
#include "EntityEngine.h"
#include "GameWindow.h"
#include "GreyGoo.h"
#include "Manager.h"
#include "Options.h"
#include "PlayContent.h"
#include "Profiles.h"
#include "SpriteCamera.h"
#include "SpriteToScreen.h"
#include "ToolkitHarness.h"
#include "VirtualJoystick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr double kDt = 1.0 / 60;

// A level played by the play screen through the window manager's frames with the tap control; by
// default a bare 1200 x 900 one with the goo (area 400) at its centre and nothing else.
const char* const kBareLevel = R"(<?xml version="1.0" encoding="UTF-8"?>
<level width="1200" height="900" growthrate="0.2" area="park" levelnum="1">
  <goo x="0" y="0" area="400"/>
</level>)";

class GooSteeringTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the toolkit and window exist. The
    // level file has to be written before loadLevel reads it, and goo can only be fetched once the
    // level is loaded.
    explicit GooSteeringTest(const std::string& level = kBareLevel) {
        Profiles::deleteInstance();
        content.writeLevel("gootaps.xml", level);
        Options::instance()->setControlMethod(Options::kTouch);
        toolkit.manager()->addWindow(game.get());
        game->loadLevel("gootaps.xml", GameWindow::kCasual);
        game->setPaused(false);
        goo = game->getGreyGoo();
        frames(1);
    }
    // The manager was given a raw pointer to the window, so the window goes while the toolkit
    // still exists.
    ~GooSteeringTest() override { game.reset(); }

    // The cast is unchecked: it relies on controller 0 of the goo being its steering controller.
    ControllerGreyGoo* steering() { return static_cast<ControllerGreyGoo*>(goo->getController(0)); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            toolkit.update(kDt);
        }
    }
    // The screen pixel of a world point under the play screen's camera.
    void toScreen(const ZGUI::Vector2d& world, long& x, long& y) {
        SpriteToScreen mapping;
        mapping.setToCamera(game->getSpriteCamera(), 1, 1, 0, 0, Options::instance()->getWidth(),
                            Options::instance()->getHeight());
        // Rounding to a whole pixel shifts the point by up to half a pixel on each axis, so a
        // touch lands near the world point asked for, not exactly on it. Tests that compare
        // positions leave a margin for this.
        x = std::lround(mapping.spriteToScreenX(world.getX()));
        y = std::lround(mapping.spriteToScreenY(world.getY()));
    }
    // A finger on the screen at a world point, through the play screen.
    void touch(long phase, const ZGUI::Vector2d& world) {
        ZGUI::DEvent event;
        event.type = ZGUI::EVENT_TOUCH;
        event.phase = phase;
        toScreen(world, event.touchX, event.touchY);
        // Each touch reports the one before it as its previous position, so successive calls read
        // as one stroke. The first call of a test reports (0, 0).
        event.prevX = lastX;
        event.prevY = lastY;
        lastX = event.touchX;
        lastY = event.touchY;
        game->messageCallback(event);
    }
    void tap(const ZGUI::Vector2d& world) {
        touch(ControllerGreyGoo::kBegan, world);
        // This frame lets the game update once with the finger down. Nothing runs after the
        // release, so a caller needs a further frame to see its effect.
        frames(1);
        touch(ControllerGreyGoo::kEnded, world);
    }
    Entity* place(const char* kind, const ZGUI::Vector2d& at, double area) {
        std::unique_ptr<Entity> entity =
            game->getEntityDefs()->getEntityDef(kind)->createNewEntity(game.get());
        entity->setPos(at);
        entity->setActualArea(area);
        entity->setDisplayArea(area);
        Entity* kept = entity.get();
        // Ownership passes to the engine here. The returned pointer is only good until the engine
        // deletes the entity.
        game->getEntityEngine()->addEntity(std::move(entity));
        return kept;
    }

    // The order matters: the toolkit is built from the content's path, and the window, built after
    // both, is destroyed before them.
    goo_test::PlayContent content;
    goo_test::ToolkitHarness toolkit{1024, 768, content.path()};
    std::unique_ptr<GameWindow> game = std::make_unique<GameWindow>();
    GreyGoo* goo = nullptr;
    long lastX = 0, lastY = 0;
};

TEST_F(GooSteeringTest, ATapRightBesideTheGooEndsTheTravelAtOnce) {
    ASSERT_NE(goo, nullptr);
    tap(goo->getPos() + ZGUI::Vector2d(1.5, 0));
    frames(1);
    // Confirms that the point is still within 2 units of the goo after pixel rounding, as the
    // checks below depend on it.
    ASSERT_LT((steering()->getTouchWorld() - goo->getPos()).getR(), 2);
    EXPECT_FALSE(steering()->isPointTravelActive());
    EXPECT_LT(goo->getVel().getR(), 1e-9);
}

TEST_F(GooSteeringTest, AnOvershootingTapStopsPushingAndFrictionSlowsTheGoo) {
    // Already running fast towards the point, the goo shoots past it.
    const ZGUI::Vector2d point = goo->getPos() + ZGUI::Vector2d(60, 0);
    touch(ControllerGreyGoo::kBegan, point);
    // At 590 units a second the goo covers almost 10 units a frame, so it crosses the 60 units in
    // about six frames and can step right over the point.
    goo->setVel(ZGUI::Vector2d(590, 0));
    frames(1);
    touch(ControllerGreyGoo::kEnded, point);
    EXPECT_TRUE(steering()->isPointTravelActive());
    int frame = 0;
    // The cap of 300 frames, 5 seconds, turns a travel that never ends into a failed assertion
    // instead of a hang.
    while (steering()->isPointTravelActive() && frame++ < 300) {
        frames(1);
    }
    ASSERT_FALSE(steering()->isPointTravelActive());
    EXPECT_GT(goo->getPos().getX(), point.getX() - 2);
    const double before = goo->getVel().getX();
    frames(1);
    // Friction of 6 a second takes 6 / 60 = 0.1 of the speed in one frame, so 500 would become
    // 450. Any push still acting would break the match.
    EXPECT_NEAR(goo->getVel().getX(), before * (1 - 6 * kDt), 1e-6);
}

TEST_F(GooSteeringTest, ATapByAnEdibleEntityChasesItUntilItIsFarOutsideTheLevel) {
    Entity* crumb = place("crumb", ZGUI::Vector2d(200, 0), 40);
    frames(1);
    // The tap is 30 units off the crumb's centre, so the chase has to come from nearness, not from
    // an exact hit.
    tap(crumb->getPos() + ZGUI::Vector2d(0, 30));
    frames(1);
    EXPECT_EQ(steering()->getTouchTarget(), crumb);
    EXPECT_GT(goo->getVel().getX(), 0) << "heading for it";

    // Beyond the level's right edge by max(1.5 x goo radius, 1.5 x its radius) the chase ends.
    const double m = std::max(1.5 * goo->getRadius(), 1.5 * crumb->getRadius());
    // The two positions lie one unit either side of the limit. With a larger radius of 14, for
    // instance, m is 21 and they are 20 and 22 units past the edge.
    crumb->setPos(ZGUI::Vector2d(game->getLevelRight() + m - 1, 0));
    frames(1);
    EXPECT_EQ(steering()->getTouchTarget(), crumb) << "just within";
    crumb->setPos(ZGUI::Vector2d(game->getLevelRight() + m + 1, 0));
    frames(1);
    EXPECT_EQ(steering()->getTouchTarget(), nullptr);
}

TEST_F(GooSteeringTest, ADeletedChaseTargetIsForgotten) {
    Entity* crumb = place("crumb", ZGUI::Vector2d(200, 0), 40);
    frames(1);
    tap(crumb->getPos());
    frames(1);
    ASSERT_EQ(steering()->getTouchTarget(), crumb);
    crumb->setDeleteMe();
    // No frame has run since the mark, so the entity still exists and the controller must drop it
    // on the mark alone.
    EXPECT_EQ(steering()->getTouchTarget(), nullptr);
    EXPECT_FALSE(steering()->isEntityChaseActive());
    frames(2); // the engine deletes it; the goo keeps no pointer to it
}

TEST_F(GooSteeringTest, ScriptedTapsSteerTheGooToAPointWhereItEatsASmallerEntity) {
    Entity* ant = place("ant", ZGUI::Vector2d(250, 150), 60);
    frames(1);
    const int before = game->getEntityEngine()->getNumEntities();
    // Two taps on the ground on the way, then one on the ant.
    tap(ZGUI::Vector2d(120, 0));
    frames(40);
    tap(ZGUI::Vector2d(250, 100));
    frames(40);
    tap(ant->getPos());
    bool eaten = false;
    for (int i = 0; i < 300 && !eaten; ++i) {
        frames(1);
        // The entity count is compared because the ant pointer may dangle once the ant has been
        // eaten.
        eaten = game->getEntityEngine()->getNumEntities() < before;
    }
    EXPECT_TRUE(eaten);
    EXPECT_GT(goo->getActualArea(), 400);
}

TEST_F(GooSteeringTest, TheHelperArrowPointsOnlyAtSmallerEntities) {
    place("beetle", ZGUI::Vector2d(60, 0), 400);  // as big as the goo
    place("beetle", ZGUI::Vector2d(-60, 0), 900); // bigger
    for (int i = 0; i < 10; ++i) {
        frames(1);
        toolkit.drawFrame();
        EXPECT_EQ(goo->getArrowTarget(), nullptr);
    }
    // At 90 units the ant is farther away than either beetle at 60, so choosing by distance alone
    // would pick the wrong one.
    Entity* ant = place("ant", ZGUI::Vector2d(0, 90), 100);
    for (int i = 0; i < 10; ++i) {
        frames(1);
        toolkit.drawFrame();
    }
    EXPECT_EQ(goo->getArrowTarget(), ant);
    EXPECT_DOUBLE_EQ(goo->getArrowAlpha(), 1);

    // A target deleted from the level leaves no pointer behind.
    ant->setDeleteMe();
    frames(2);
    toolkit.drawFrame();
    EXPECT_EQ(goo->getArrowTarget(), nullptr);
}

TEST_F(GooSteeringTest, TheVirtualJoystickSteersByTheMouseThroughThePlayScreen) {
    Options::instance()->setControlMethod(Options::kJoystick);
    Options::instance()->setJoystickFloating(true);
    game->getVirtualJoystick()->reset();
    const ZGUI::Vector2d start = goo->getPos();
    ZGUI::DEvent event;
    event.type = ZGUI::EVENT_TOUCH;
    event.phase = ControllerGreyGoo::kBegan;
    event.touchX = 300;
    event.touchY = 500;
    game->messageCallback(event);
    event.phase = ControllerGreyGoo::kMoved;
    // The same event is reused with touchY still 500, so the deflection is purely horizontal and
    // the goo's y should hardly change. No end phase follows, which keeps the stick held during
    // the 30 frames.
    event.touchX = 400; // far right of the centre: full deflection
    game->messageCallback(event);
    frames(30);
    toolkit.drawFrame();
    // The picture is written only when the environment variable names a folder; the checks do not
    // depend on it.
    if (const char* folder = std::getenv("GOO_SCREENSHOT_DIR")) {
        toolkit.saveFrame(std::string(folder) + "/goo_joystick.png");
    }
    EXPECT_GT(goo->getPos().getX(), start.getX() + 50);
    EXPECT_NEAR(goo->getPos().getY(), start.getY(), 1);
}

// A grass level with a bigger goo, for a look at both art sets.
std::string grassLevel() {
    std::string level = R"(<?xml version="1.0" encoding="UTF-8"?>
<level width="1000" height="750" growthrate="0.2" area="park" levelnum="1">
  <goo x="0" y="0" area="5000" shadowx="3" shadowy="3"/>
  <tilelayers>
    <tilelayer tileswide="4" tileshigh="3" tilewidth="256" tileheight="256">
)";
    // Twelve tiles fill the 4 x 3 layer, 1024 x 768 units, enough to cover the 1000 x 750 level.
    for (int i = 0; i < 12; ++i) {
        level += "      <tile name=\"grassground\"/>\n";
    }
    return level + "    </tilelayer>\n  </tilelayers>\n</level>\n";
}

class GooLooksTest : public GooSteeringTest {
protected:
    GooLooksTest() : GooSteeringTest(grassLevel()) {}
};

TEST_F(GooLooksTest, BothLooksShowBodyEyesShadowArrowAndReticle) {
    place("ant", ZGUI::Vector2d(110, 60), 300);
    for (bool newLook : {true, false}) {
        // The art set is switched on the running level, so the second pass keeps the same goo and
        // ant.
        Options::instance()->setUsingNewGraphics(newLook);
        for (int i = 0; i < 20; ++i) {
            frames(1);
            toolkit.drawFrame();
        }
        if (const char* folder = std::getenv("GOO_SCREENSHOT_DIR")) {
            toolkit.saveFrame(std::string(folder) + (newLook ? "/goo_new.png" : "/goo_classic.png"));
        }
        EXPECT_NE(goo->getArrowTarget(), nullptr);
        EXPECT_DOUBLE_EQ(goo->getArrowAlpha(), 1);
    }
}

} // namespace
