/*
 * Checks a single entity's size, loudness, targeting, controllers, steering, turning, pull and
 * drawing without running a whole level. The fixture builds a kind from a scrap of XML, makes an
 * entity of it and hands it to the test, which drives it by calling update or a steering method
 * directly. Time comes from the toolkit's static frame time, which the tests share and some of
 * them change. Screen coordinates are used throughout: y grows downward, while angles grow from +x
 * towards up. The last test needs the window manager and so sets up its own toolkit instead of
 * using the fixture.
 */
#include "Entity.h"

#include "EntityController.h"
#include "EntityDef.h"
#include "EntityEnergy.h"
#include "EntityGalaxyGroup.h"
#include "EntityPoliceCar.h"
#include "EntitySoil.h"
#include "GameFolders.h"
#include "GameWindow.h"
#include "Manager.h"
#include "SpriteToScreen.h"
#include "TestKinds.h"
#include "ToolkitHarness.h"
#include "Timer.h"
#include "ZGUIAngles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>

namespace {

// A controller that answers a set priority and records what the entity asks of it.
class ScriptedController : public EntityController {
public:
    ScriptedController(double answer, bool isFirstOne = false) : EntityController(nullptr, nullptr), answer(answer) {
        setFirst(isFirstOne);
    }
    double getPriority() override { return answer; }
    void doControl() override { ++controlled; }
    // Keeps only the pointer, so a test can compare it with the entity that was deleted.
    void targetDeleted(Entity* e) override { lost = e; }

    double answer;
    int controlled = 0;
    Entity* lost = nullptr;
};

// Entities of plain kinds in a 1000 x 1000 level of the play screen, at 60 frames a second.
class EntityTest : public ::testing::Test {
protected:
    // The frame time is static and outlives a test, so it is set again here for every test;
    // otherwise a value such as the 0.05 of the easing test would carry over into the next one.
    EntityTest() : folders(800, 600) {
        window.setLevelWidth(1000);
        window.setLevelHeight(1000);
        ZGUI::Timer::staticDeltaT = 1.0 / 60;
    }

    // Sets both areas to the same value, so the display area has nothing to ease towards and the
    // size stays put during update. The entity keeps a raw pointer to its kind; the kinds are held
    // by unique_ptr so that their addresses stay the same when the vector grows.
    std::unique_ptr<Entity> make(const std::string& attributes = "", double area = 400) {
        kinds.push_back(goo_test::makeKind("<entitydef name=\"k\" " + attributes + " />"));
        auto entity = std::make_unique<Entity>(kinds.back().get(), &window);
        entity->setActualArea(area);
        entity->setDisplayArea(area);
        return entity;
    }

    // The entity takes ownership; the pointer returned is only for looking at the controller and
    // is valid no longer than the entity holds it.
    ScriptedController* addScripted(Entity& entity, double priority, bool isFirstOne = false) {
        auto controller = std::make_unique<ScriptedController>(priority, isFirstOne);
        ScriptedController* kept = controller.get();
        entity.addController(std::move(controller));
        return kept;
    }

    // Declared before the window, so the folders exist when it is constructed and go after it is
    // destroyed.
    goo_test::GameFolders folders;
    GameWindow window;
    std::vector<std::unique_ptr<EntityDef>> kinds;
};

// Width is the root of area / coverage x ratio, height is width / ratio, and the radius is half
// the diagonal. With area 400, coverage 0.5 and ratio 2: the root of 800 x 2 is 40, the height is
// 20, and half the root of 2000 is 22.3607.
TEST_F(EntityTest, TheSizeModelFollowsTheDisplayArea) {
    struct Case {
        const char* attributes;
        double area, width, height, radius;
    } cases[] = {
        {R"(aspectratio="2")", 400, 28.2843, 14.1421, 15.8114},
        {R"(aspectratio="2" areacoverage="0.5")", 400, 40, 20, 22.3607},
        {R"(aspectratio="0.5")", 400, 14.1421, 28.2843, 15.8114},
        {R"(aspectratio="0" areacoverage="-1")", 400, 20, 20, 14.1421}, // bad ratios: the defaults
        {"", -50, 0, 0, 0},                                               // no root of a negative
    };
    for (const Case& c : cases) {
        auto e = make(c.attributes, c.area);
        EXPECT_NEAR(e->getWidth(), c.width, 1e-4) << c.attributes;
        EXPECT_NEAR(e->getHeight(), c.height, 1e-4) << c.attributes;
        EXPECT_NEAR(e->getRadius(), c.radius, 1e-4) << c.attributes;
        EXPECT_DOUBLE_EQ(e->getBiggerDim(), std::max(e->getWidth(), e->getHeight()));
        EXPECT_DOUBLE_EQ(e->getDiameter(), 2 * e->getRadius());
    }
}

TEST_F(EntityTest, TheInitialAreaIsTheFirstActualArea) {
    // Built by hand because make() would already set an actual area, and the negative value that
    // marks "not set yet" could not be seen.
    kinds.push_back(goo_test::makeKind(R"(<entitydef name="k" />)"));
    Entity e(kinds.back().get(), &window);
    EXPECT_LT(e.getInitialArea(), 0);
    e.setActualArea(30);
    e.setActualArea(90);
    EXPECT_DOUBLE_EQ(e.getInitialArea(), 30);
    EXPECT_DOUBLE_EQ(e.getActualArea(), 90);
}

// The expected numbers fit a rate per second of twice the display area plus twice the gap to the
// actual area. While growing from 100 to 200 the two parts add up to 400, so each frame of 0.05 s
// adds 20.
TEST_F(EntityTest, TheDisplayAreaEasesTowardsTheActualArea) {
    auto e = make("", 100);
    e->setActualArea(200);
    ZGUI::Timer::staticDeltaT = 0.05;
    e->update();
    EXPECT_DOUBLE_EQ(e->getDisplayArea(), 120); // 100 + 0.05 x (2 x 100 + 2 x 100)
    // The bound is checked after every frame because the last step has to stop exactly at the
    // target; an overshoot that swings back would go unnoticed in a single check at the end.
    for (int frame = 0; frame < 40; ++frame) {
        e->update();
        ASSERT_LE(e->getDisplayArea(), 200);
    }
    EXPECT_DOUBLE_EQ(e->getDisplayArea(), 200);
    e->setActualArea(50);
    e->update();
    EXPECT_DOUBLE_EQ(e->getDisplayArea(), 200 - 0.05 * (400 + 300));
    for (int frame = 0; frame < 40; ++frame) {
        e->update();
        ASSERT_GE(e->getDisplayArea(), 50);
    }
    EXPECT_DOUBLE_EQ(e->getDisplayArea(), 50);
}

// The multiplier runs linearly over the root of the area, from 0.4 at 20 to 1.0 at 125. The root
// of 5256.25 is 72.5, halfway between them, which gives 0.7. Outside that range it stays at the
// nearer end.
TEST_F(EntityTest, LoudnessGrowsWithSizeBetweenFourHundredAndFifteenThousand) {
    struct Case {
        double area;
        float multiplier;
    } cases[] = {{0, 0.4f}, {400, 0.4f}, {5256.25, 0.7f}, {15625, 1.0f}, {1e6, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(make("", c.area)->getSoundSizeMultiplier(), c.multiplier) << c.area;
    }
    // This area has a multiplier of 1, so the volume below shows the effect of distance alone.
    auto e = make("", 15625);
    window.setGooPos(ZGUI::Vector2d(-400, 0));
    e->setPos(ZGUI::Vector2d(0, 0));
    float volume, pan;
    e->getVolumePan(volume, pan);
    EXPECT_FLOAT_EQ(volume, 0.5f); // 200 / 400 units away
    EXPECT_FLOAT_EQ(pan, 0.8f);
    // At distance 0 the quotient 200 / distance has no value, so this case needs its own answer,
    // as does the direction for the pan.
    window.setGooPos(ZGUI::Vector2d(0, 0)); // on top of the goo: full volume, centred
    e->getVolumePan(volume, pan);
    EXPECT_FLOAT_EQ(volume, 1.0f);
    EXPECT_FLOAT_EQ(pan, 0.0f);
}

TEST_F(EntityTest, DeletingATargetedEntityClearsEveryTargeter) {
    auto target = make();
    auto a = make();
    auto b = make();
    // A priority of 0 and no update: the controller has never run, and it must still hear about
    // the lost target.
    ScriptedController* told = addScripted(*a, 0);
    a->addTarget(target.get());
    a->addTarget(target.get());
    b->addTarget(target.get());
    a->removeTarget(target.get()); // counted: one reference is left
    ASSERT_EQ(a->getTargets().size(), 1u);
    ASSERT_EQ(target->getTargeters().size(), 2u);
    // Makes the two target each other, so the deletion has links to clear in both directions.
    target->addTarget(a.get());

    target->setDeleteMe();
    EXPECT_TRUE(target->getDeleteMe());
    EXPECT_TRUE(a->getTargets().empty());
    EXPECT_TRUE(b->getTargets().empty());
    EXPECT_TRUE(target->getTargeters().empty());
    EXPECT_TRUE(a->getTargeters().empty()); // its own target forgot it too
    EXPECT_EQ(told->lost, target.get());
}

// A controller must answer more than 0 to be chosen, and on a tie the one added earlier stays
// ahead. Here 0.6 beats 0.5, and the second 0.6 gets no turn.
TEST_F(EntityTest, TheFirstControllerOfTheHighestPriorityRuns) {
    auto e = make();
    ScriptedController* never = addScripted(*e, 0);
    ScriptedController* early = addScripted(*e, 0.6);
    ScriptedController* tie = addScripted(*e, 0.6);
    ScriptedController* low = addScripted(*e, 0.5);
    e->update();
    EXPECT_EQ(e->getActiveController(), early);
    EXPECT_EQ(early->controlled, 1);
    EXPECT_EQ(never->controlled + tie->controlled + low->controlled, 0);
    // With every answer at 0 the controller that ran last is let go as well; it does not stay
    // active for want of a better one.
    early->answer = tie->answer = low->answer = 0;
    e->update();
    EXPECT_EQ(e->getActiveController(), nullptr);
    EXPECT_FALSE(e->getFirstControllerActive());
}

TEST_F(EntityTest, AFirstControllerTakesOverWhenAdded) {
    auto e = make();
    addScripted(*e, 0.9);
    // Takes over during the add itself, without an update, and although 0.1 is lower than the 0.9
    // already there.
    ScriptedController* opening = addScripted(*e, 0.1, true);
    EXPECT_EQ(e->getActiveController(), opening);
    EXPECT_TRUE(e->getFirstControllerActive());
}

// The level spans -500 to 500. At 510 the circle reaches back to 495.86 and so still touches the
// level; at 520 it ends at 505.86 and is wholly outside.
TEST_F(EntityTest, WhollyOutsideTheLevelForASecondItIsFlaggedOnce) {
    auto e = make("", 400); // radius 14.14
    e->setPos(ZGUI::Vector2d(510, 0)); // half outside still counts as in
    EXPECT_TRUE(e->inLevelBounds());
    e->setPos(ZGUI::Vector2d(520, 0));
    EXPECT_FALSE(e->inLevelBounds());
    for (int frame = 0; frame < 59; ++frame) {
        e->update();
    }
    EXPECT_FALSE(e->getDeleteMe());
    // Two more frames rather than one: sixty additions of 1/60 may land a hair under one second,
    // and the 61st settles it.
    e->update();
    e->update();
    EXPECT_TRUE(e->getDeleteMe());
}

// Zero is a real length and must be told apart from a missing attribute, which sets no limit.
TEST_F(EntityTest, ALifeLengthOfZeroEndsTheEntityOnItsFirstFrame) {
    auto brief = make(R"(lifelength="0")");
    auto lasting = make();
    brief->update();
    lasting->update();
    EXPECT_TRUE(brief->getDeleteMe());
    EXPECT_FALSE(lasting->getDeleteMe());
}

// A vector of length 0 has no direction, so each way of steering needs a rule for a target at the
// entity's own position.
TEST_F(EntityTest, SteeringAtItsOwnPositionPushesNowhere) {
    auto plain = make();
    plain->setPos(ZGUI::Vector2d(5, 5));
    plain->goToPos(ZGUI::Vector2d(5, 5), 100, 50);
    EXPECT_DOUBLE_EQ(plain->getVel().getR(), 0);

    auto directed = make(R"(directedtravel="true")");
    directed->goToPos(ZGUI::Vector2d(0, -1000), 100, 50); // up: 90 degrees
    EXPECT_DOUBLE_EQ(directed->getTurnTarget(), 90);
    directed->goToPos(ZGUI::Vector2d(0, 0), 100, 50);
    EXPECT_DOUBLE_EQ(directed->getTurnTarget(), 90); // kept, not turned along +x

    // The target lies along +x, but the push follows the facing of 90 degrees: 60 per second over
    // 1/60 s gives a speed of 1 upward, so y is -1. A turn radius of 0 must not make the angular
    // limit infinite, as speed / radius would.
    auto driven = make(R"(directedtravel="true" movetoturn="true" turnradius="0")");
    driven->setAngle(90);
    driven->goToPos(ZGUI::Vector2d(1000, 0), 100, 60);
    EXPECT_NEAR(driven->getVel().getY(), -1, 1e-9); // thrust along the facing from a standstill
    EXPECT_NEAR(driven->getVel().getX(), 0, 1e-9);
    EXPECT_TRUE(std::isfinite(driven->getMaxAngularVel()));
}

// The second argument is the top speed and the third the acceleration: 600 / 60 adds 10 per frame,
// so 100 is reached after ten frames and the remaining ones must not exceed it.
TEST_F(EntityTest, SteeringAcceleratesTowardsThePointUpToTheTopSpeed) {
    auto e = make();
    e->setVel(ZGUI::Vector2d(0, 0));
    e->goToPos(ZGUI::Vector2d(1000, 0), 100, 600);
    EXPECT_DOUBLE_EQ(e->getVel().getX(), 10);
    for (int frame = 0; frame < 30; ++frame) {
        e->goToPos(ZGUI::Vector2d(1000, 0), 100, 600);
    }
    EXPECT_DOUBLE_EQ(e->getVel().getR(), 100);
    // Above the limit, the speed falls by five times itself per second instead of being cut at
    // once: 300 becomes 275. The result tells whether the limit was exceeded, so it is false for
    // 275 under 1000.
    e->setVel(ZGUI::Vector2d(300, 0));
    EXPECT_TRUE(e->limitMaxSpeedSmooth(100));
    EXPECT_DOUBLE_EQ(e->getVel().getX(), 300 - 5 * 300 / 60.0);
    EXPECT_FALSE(e->limitMaxSpeedSmooth(1000));
}

// A plain turn remains in force after arrival, so isTurning() cannot tell a caller that the angle
// has been reached; only a smooth turn reports its end.
TEST_F(EntityTest, APlainTurnStaysSetAndASmoothTurnEnds) {
    auto plain = make(R"(maxangularvel="90")");
    plain->turnToAngle(30, 1, 90);
    plain->setAngularVel(0);
    for (int frame = 0; frame < 60; ++frame) {
        plain->update();
    }
    EXPECT_DOUBLE_EQ(plain->getAngle(), 30);
    EXPECT_TRUE(plain->isTurning());

    auto smooth = make(R"(smoothturn="true")");
    smooth->setAngle(350);
    // The short way is 30 degrees forward, whereas a plain subtraction would give -330.
    smooth->turnToAngle(20, 360, 720); // across 0 degrees
    for (int frame = 0; frame < 240 && smooth->isTurning(); ++frame) {
        smooth->update();
    }
    EXPECT_FALSE(smooth->isTurning());
    EXPECT_DOUBLE_EQ(smooth->getAngle(), 20);
}

// Matching to the velocity leaves the angle in the signed range of a vector direction, while other
// entities are brought into 0 to 360 by update. Both -90 and 270 point down, so angles should be
// compared through angleDifference, not with ==.
TEST_F(EntityTest, MatchingTheVelocityGivesVectorDirections) {
    auto e = make(R"(matchangletovel="true")");
    e->setVel(ZGUI::Vector2d(0, 10)); // downward
    e->update();
    EXPECT_DOUBLE_EQ(e->getAngle(), -90);
    auto other = make();
    other->setAngle(-90);
    other->update();
    EXPECT_DOUBLE_EQ(other->getAngle(), 270);
}

// The swing's largest distance from its centre over the last seconds of a long run.
double wobbleSwing(std::unique_ptr<Entity> e, double dt) {
    // The entity is taken over and used up by one run, so each frame rate starts from a fresh
    // wobble.
    ZGUI::Timer::staticDeltaT = dt;
    e->setVel(ZGUI::Vector2d(0, 0)); // standing: the centre is -20 degrees
    double swing = 0;
    // Rounded, since 30 / dt can come out just under a whole number and truncation would lose a
    // frame.
    const int frames = int(std::lround(30 / dt));
    for (int frame = 0; frame < frames; ++frame) {
        // Held in place so that no movement can carry it out of the level during the long run.
        e->setPos(ZGUI::Vector2d(0, 0));
        e->update();
        // Only about the last 5 of the 30 seconds count, when the start of the motion has died
        // down.
        if (frame > frames - int(5 / dt)) {
            swing = std::max(swing, std::fabs(ZGUI::angleDifference(e->getAngle(), -20)));
        }
    }
    return swing;
}

TEST_F(EntityTest, AWobbleSettlesIntoTheSameSwingAtAnyFrameRate) {
    const double at60 = wobbleSwing(make(R"(wobble="true")"), 1.0 / 60);
    const double at30 = wobbleSwing(make(R"(wobble="true")"), 1.0 / 30);
    EXPECT_GT(at60, 4);
    EXPECT_LT(at60, 15);
    // The swing may differ a little, as the steps are twice as long, but it must not grow or
    // shrink with the frame time.
    EXPECT_NEAR(at30, at60, 1.5);
}

TEST_F(EntityTest, AKindWithoutPictureHasNoSpriteAndDrawsNothing) {
    auto e = make();
    EXPECT_EQ(e->getSprite(), nullptr);
    // Without an animation the answer is "not done", so code that waits for the end must first
    // check that there is one.
    EXPECT_FALSE(e->animationDone());
    EXPECT_EQ(e->getAnimationDef(), nullptr);
    e->update();
    SpriteToScreen screen;
    screen.set(-100, -100, 100, 100, 0, 0, 200, 200);
    e->draw(&screen);
}

// The pull moves the position directly, so no update is needed to see it. The speed is 30000 /
// distance, which passes the cap of 400 at distances under 75. At 10 units it would be 3000, or 50
// units in one frame, far beyond the point.
TEST_F(EntityTest, ThePullTowardsAPointIsStrongerNearItAndNoneOnIt) {
    auto e = make();
    e->forceTowardsPoint(ZGUI::Vector2d(0, 0));
    EXPECT_DOUBLE_EQ(e->getPos().getR(), 0);
    e->setPos(ZGUI::Vector2d(300, 0));
    e->forceTowardsPoint(ZGUI::Vector2d(0, 0));
    EXPECT_DOUBLE_EQ(e->getPos().getX(), 300 - 100 / 60.0); // 30000 / 300 per second
    e->setPos(ZGUI::Vector2d(10, 0));
    e->forceTowardsPoint(ZGUI::Vector2d(0, 0));
    EXPECT_DOUBLE_EQ(e->getPos().getX(), 10 - 400 / 60.0); // capped at 400 per second
}

TEST_F(EntityTest, AKindMakesEntitiesOfTheClassItsNameGives) {
    // The plain kind is checked with typeid because a dynamic_cast to Entity would also succeed
    // for every derived class.
    struct Case {
        const char* name;
        bool (*is)(Entity*);
    } cases[] = {
        {"energy2", [](Entity* e) { return dynamic_cast<EntityEnergy*>(e) != nullptr; }},
        {"supercluster", [](Entity* e) { return dynamic_cast<EntityGalaxyGroup*>(e) != nullptr; }},
        {"policecar", [](Entity* e) { return dynamic_cast<EntityPoliceCar*>(e) != nullptr; }},
        {"clay", [](Entity* e) { return dynamic_cast<EntitySoil*>(e) != nullptr; }},
        {"fish", [](Entity* e) { return typeid(*e) == typeid(Entity); }},
    };
    for (const Case& c : cases) {
        kinds.push_back(goo_test::makeKind(std::string("<entitydef name=\"") + c.name + "\" />"));
        std::unique_ptr<Entity> e = kinds.back()->createNewEntity(&window);
        EXPECT_TRUE(c.is(e.get())) << c.name;
        EXPECT_EQ(e->getEntityDef(), kinds.back().get());
    }
}

// The camera frame asks the window manager for the screen size.
TEST(EntityCameraFrame, CentresOnTheEntityInsideTheLevel) {
    // Must come first: the manager asked for its size below belongs to this toolkit.
    goo_test::ToolkitHarness toolkit(800, 600);
    GameWindow window;
    window.setLevelWidth(2000);
    window.setLevelHeight(2000);
    const double w = ZGUI::Manager::instance()->getWidth();
    const double h = ZGUI::Manager::instance()->getHeight();
    // The frame can only be kept inside a level larger than the screen; otherwise the centring
    // rule tested at the end would apply.
    ASSERT_LT(w, 2000);
    ASSERT_LT(h, 2000);
    auto kind = goo_test::makeKind(R"(<entitydef name="k" />)");
    auto e = std::make_unique<Entity>(kind.get(), &window);
    e->setPos(ZGUI::Vector2d(10, 20));
    e->centerCameraOnMe();
    EXPECT_DOUBLE_EQ(window.getSpriteLeft(), 10 - w / 2);
    EXPECT_DOUBLE_EQ(window.getSpriteBottom(), 20 + h / 2);
    // A frame centred here would pass the right edge at 1000 and the top edge at -1000. It is
    // shifted back, not shrunk, so its width is still w.
    e->setPos(ZGUI::Vector2d(990, -990)); // near the top-right corner
    e->centerCameraOnMe();
    EXPECT_DOUBLE_EQ(window.getSpriteRight(), 1000);
    EXPECT_DOUBLE_EQ(window.getSpriteLeft(), 1000 - w);
    EXPECT_DOUBLE_EQ(window.getSpriteTop(), -1000);
    // No shift can fit the screen into this level, so the frame is centred on the level's middle
    // at 0 and the entity's position of 990 no longer matters.
    window.setLevelWidth(100); // narrower than the screen
    e->centerCameraOnMe();
    EXPECT_DOUBLE_EQ(window.getSpriteLeft(), -w / 2);
    EXPECT_DOUBLE_EQ(window.getSpriteRight(), w / 2);
}

} // namespace
