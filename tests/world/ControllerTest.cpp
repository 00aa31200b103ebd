/*
 * These tests run entities under controllers described in XML and check how each one steers:
 * moving in a direction, following a path, leaving or staying in the level, and chasing, fleeing
 * or avoiding others. Each test spawns its entities through an emitter, lets the world run for
 * some seconds or frames, then reads velocity, position and the controllers' priorities. Priority
 * links the parts: a controller with nothing to do shows 0, which lets another one on the same
 * entity take over.
 */
#include "ControllerLeaveLevel.h"
#include "ControllerMoveDirection.h"
#include "ControllerPathFollow.h"
#include "ControllerStayInLevel.h"
#include "ControllerTargeting.h"
#include "Entity.h"
#include "EntityDef.h"
#include "EntityEmitter.h"
#include "SpawnWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Spot emitters at a point with one kind of controller description each, emitting on demand.
class ControllerTest : public ::testing::Test {
protected:
    // A fixed seed makes the random choices repeat from run to run.
    ControllerTest() { std::srand(11); }

    // One entity of a spot emitter at (x, y) with the given controller elements.
    Entity* spawn(double x, double y, const std::string& controllers, const std::string& kind = "fish") {
        // Equal least and greatest areas take chance out of the size. The new entity is read as
        // the emitter's last one, so it must be fetched right after emit. Controllers keep the
        // order of their elements, which is why the tests can ask for them by index.
        EntityEmitter* emitter = world.addEmitter(
            "<emitter type=\"spot\" entitydef=\"" + kind + "\" minarea=\"100\" maxarea=\"100\" posx=\"" +
            std::to_string(x) + "\" posy=\"" + std::to_string(y) + "\">" + controllers + "</emitter>");
        emitter->emit();
        return world.entitiesOf(emitter).back();
    }

    goo_test::SpawnWorld world;
};

TEST_F(ControllerTest, MoverWithoutVarianceHoldsItsSpeedExactly) {
    Entity* entity =
        spawn(0, 0, R"(<controller type="movedirection" direction="30" speed="100" accel="400"/>)");
    // Reaching 100 at 400 a second squared takes a quarter second, so two seconds leave plenty of
    // time to settle.
    world.run(2);
    EXPECT_NEAR(entity->getVel().getR(), 100, 1e-9);
    EXPECT_NEAR(entity->getVel().getTheta(), 30, 1e-9);
}

// The bands are 90 plus or minus 20 degrees and 60 plus or minus 10 in speed. They are checked
// after each frame, because a brief overshoot would not show at the end. For speed just the upper
// limit of 70 is tested, which leaves room for the run-up.
TEST_F(ControllerTest, MoverWandersInsideItsBands) {
    Entity* entity = spawn(0, 0, R"(<controller type="movedirection" direction="90" directionvariance="20"
        directionvaryaccel="200" speed="60" speedvariance="10" speedvaryaccel="100" accel="2000"/>)");
    for (int i = 0; i < 120; ++i) {
        world.frames(1);
        EXPECT_LE(entity->getVel().getR(), 70 + 1e-6);
        EXPECT_LE(std::fabs(entity->getVel().getTheta() - 90), 20 + 1e-6);
    }
}

// The path is 300 long and takes half a second at 600. At 0.25 s the follower is at 150, give or
// take 6, which is a hundredth of a second of travel. At 0.75 s the path is over: without looping
// the priority falls to 0 and the second controller becomes active, while the looping one is
// somewhere within a further lap.
TEST_F(ControllerTest, PathFollowerHandsOverAtTheEndUnlessLooping) {
    const std::string path = R"(<pair x1="0" y1="0" x2="300" y2="0"/>)";
    Entity* once = spawn(0, 0,
                         R"(<controller type="pathfollow" speed="600" first="true">)" + path +
                             R"(</controller><controller type="movedirection" direction="90" speed="20"/>)");
    Entity* looping = spawn(0, 0,
                            R"(<controller type="pathfollow" speed="600" first="true" loop="true">)" + path +
                                "</controller>");
    world.run(0.25);
    EXPECT_NEAR(once->getPos().getX(), 150, 6);
    EXPECT_NEAR(once->getPos().getY(), 0, 1e-9);
    EXPECT_TRUE(once->getFirstControllerActive());
    world.run(0.5);
    EXPECT_EQ(once->getController(0)->getPriority(), 0);
    EXPECT_EQ(once->getActiveController(), once->getController(1));
    EXPECT_FALSE(once->getFirstControllerActive());
    // The cast is unchecked, so the type in the spawn text has to match the class named here. The
    // same holds for the other casts in these tests.
    auto* lap = static_cast<ControllerPathFollow*>(looping->getController(0));
    EXPECT_GT(lap->getPathPos(), 0);
    EXPECT_LT(lap->getPathPos(), 1);
    EXPECT_GT(lap->getPriority(), 0);
}

// An empty path counts as finished, so the follower gives up its priority without moving the
// entity to a path start.
TEST_F(ControllerTest, PathFollowerWithoutPairsHandsOverAtOnce) {
    Entity* entity = spawn(40, 50, R"(<controller type="pathfollow" speed="100" first="true"/>)");
    world.frames(2);
    EXPECT_EQ(entity->getController(0)->getPriority(), 0);
    EXPECT_EQ(entity->getPos().getX(), 40);
    EXPECT_EQ(entity->getPos().getY(), 50);
}

TEST_F(ControllerTest, LeaverHeadsRadiallyOutAfterItsTime) {
    Entity* entity =
        spawn(300, -400, R"(<controller type="leavelevel" leavetime="10" speed="80" accel="400"/>)");
    auto* leaver = static_cast<ControllerLeaveLevel*>(entity->getController(0));
    // Stops just short of the leave time of 10 s, when the entity must still be at rest.
    world.run(9.9);
    EXPECT_FALSE(leaver->isLeaving());
    EXPECT_EQ(entity->getVel().getR(), 0);
    world.run(1);
    EXPECT_TRUE(leaver->isLeaving());
    // The level's centre is the origin, so the way out is the direction of the position itself,
    // (300, -400). After about 0.9 s at 400 a second squared the speed of 80 has long been
    // reached.
    EXPECT_NEAR(entity->getVel().getTheta(), ZGUI::Vector2d(300, -400).getTheta(), 1e-6);
    EXPECT_NEAR(entity->getVel().getR(), 80, 1e-6);
}

TEST_F(ControllerTest, StayInLevelPushesDiagonallyOutOfACorner) {
    // Positions are measured from the centre of the level, so its right and bottom edges lie at
    // half its width and height.
    const double right = goo_test::SpawnWorld::kWidth / 2;
    const double bottom = goo_test::SpawnWorld::kHeight / 2;
    Entity* cornered = spawn(right - 60, bottom - 60, R"(<controller type="stayinlevel" speed="50"/>)");
    Entity* inside = spawn(0, 0, R"(<controller type="stayinlevel" speed="50"/>)");
    world.frames(1);
    auto* stayer = static_cast<ControllerStayInLevel*>(cornered->getController(0));
    ASSERT_TRUE(stayer->isPushing());
    // Each axis adds its own push of -1, so the direction in a corner is (-1, -1) and not of
    // length one.
    EXPECT_NEAR(stayer->getPushDirection().getX(), -1, 1e-9);
    EXPECT_NEAR(stayer->getPushDirection().getY(), -1, 1e-9);
    EXPECT_EQ(inside->getController(0)->getPriority(), 0);
}

// The evader reacts to rocks alone. The fish at x = -120 is nearer than the rock at 150, yet it
// must not be chosen, and fleeing to the left even leads towards it. The calm one names a kind
// that is not there, so the rock 100 away leaves it at rest.
TEST_F(ControllerTest, EvaderFleesWhatItAffects) {
    Entity* evader = spawn(0, 0, R"(<controller type="evade" speed="90" accel="900">
        <affect entitydef="rock"/></controller>)");
    Entity* calm = spawn(0, 300, R"(<controller type="evade" speed="90" accel="900">
        <affect entitydef="unicorn"/></controller>)");
    world.addEntity("rock", 150, 0, 100);
    world.addEntity("rock", 100, 300, 100);
    world.addEntity("fish", -120, 0, 100);
    world.frames(30);
    EXPECT_EQ(static_cast<ControllerTargeting*>(calm->getController(0))->getTarget(), nullptr);
    EXPECT_EQ(calm->getVel().getR(), 0);
    auto* controller = static_cast<ControllerTargeting*>(evader->getController(0));
    ASSERT_NE(controller->getTarget(), nullptr);
    EXPECT_EQ(controller->getTarget()->getEntityDef()->getName(), "rock");
    EXPECT_LT(evader->getVel().getX(), 0);
    EXPECT_DOUBLE_EQ(controller->getPriority(), 0.7);
}

// Avoiding looks along the direction of motion. At rest there is none, so even a rock 15 away does
// not raise the priority.
TEST_F(ControllerTest, AvoiderStandingStillSeesNothingAhead) {
    Entity* avoider = spawn(0, 0, R"(<controller type="avoid" speed="90"><affect all="true"/></controller>)");
    world.addEntity("rock", 15, 0, 100);
    world.frames(10);
    EXPECT_EQ(avoider->getController(0)->getPriority(), 0);
    EXPECT_EQ(avoider->getVel().getR(), 0);
}

TEST_F(ControllerTest, TargetOnTheSameSpotGivesNoWayToGo) {
    // Chaser and fleer share their target's position: there is no direction, so neither steers.
    Entity* fleer =
        spawn(200, 200,
              R"(<controller type="evade" speed="90" accel="900"><affect entitydef="rock"/></controller>)");
    Entity* chaser =
        spawn(200, 200,
              R"(<controller type="attack" speed="90" accel="900"><affect entitydef="rock"/></controller>)");
    world.addEntity("rock", 200, 200, 100);
    world.frames(20);
    for (Entity* entity : {fleer, chaser}) {
        // A target must have been found, otherwise standing still would merely show that nothing
        // was seen.
        EXPECT_NE(static_cast<ControllerTargeting*>(entity->getController(0))->getTarget(), nullptr);
        EXPECT_EQ(entity->getVel().getR(), 0);
        EXPECT_EQ(entity->getPos().getX(), 200);
    }
}

TEST_F(ControllerTest, DeletedTargetIsDropped) {
    Entity* chaser =
        spawn(0, 0, R"(<controller type="attack" speed="90" accel="900"><affect all="true"/></controller>)");
    Entity* prey = world.addEntity("rock", 100, 0, 100);
    world.frames(10);
    auto* controller = static_cast<ControllerTargeting*>(chaser->getController(0));
    ASSERT_EQ(controller->getTarget(), prey);
    // Although the rule affects all kinds, the chaser does not count itself as a target.
    EXPECT_EQ(chaser->getTargets().size(), 1u);
    // Flagging the prey must clear the chaser's pointer at once, before another frame runs, as a
    // flagged entity may be removed during an update. The later frames check that it is not picked
    // again, and the test itself no longer uses prey after this.
    prey->setDeleteMe();
    EXPECT_EQ(controller->getTarget(), nullptr);
    EXPECT_EQ(controller->getPriority(), 0);
    world.frames(10);
    EXPECT_EQ(controller->getTarget(), nullptr);
}

} // namespace
