/*
 * Checks how emitters read from XML put entities into a world: where these start, with which
 * heading, size and controllers, and how random, scheduled and shot emission decide when to make
 * them. A test hands an emitter description to the spawn world, then either calls emit() to force
 * an emission or runs frames so that the emitter's own timing decides. Results are read back
 * through the emitter's entity list, its alive count and the engine's entity count, which should
 * agree with each other.
 */
#include "ControllerMoveDirection.h"
#include "ControllerPathFollow.h"
#include "EmitterShot.h"
#include "EmitterSide.h"
#include "EmitterSpot.h"
#include "Entity.h"
#include "EntityController.h"
#include "SpawnWorld.h"
#include "SpriteToScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

class EmitterTest : public ::testing::Test {
protected:
    // The same seed before each test gives code that draws from std::rand a repeatable sequence,
    // whichever tests ran before.
    EmitterTest() { std::srand(7); }

    // Built anew for each test, so entity counts start from an empty world.
    goo_test::SpawnWorld world;
};

// A failed dynamic_cast also gives null, so the first three lines check the concrete class as well
// as that something was made. An unknown type gives null instead of a default emitter.
TEST_F(EmitterTest, ReaderMakesTheKindOfTheType) {
    EXPECT_NE(dynamic_cast<EmitterSide*>(world.addEmitter(R"(<emitter type="side"/>)")), nullptr);
    EXPECT_NE(dynamic_cast<EmitterSpot*>(world.addEmitter(R"(<emitter type="spot"/>)")), nullptr);
    EXPECT_NE(dynamic_cast<EmitterShot*>(world.addEmitter(R"(<emitter type="shot"/>)")), nullptr);
    EXPECT_EQ(world.addEmitter(R"(<emitter type="cannon"/>)"), nullptr);
}

// The edge is written with min 200 above max -100, and the start positions still have to fall in
// the band from -100 to 200. Twenty direct emissions sample the random position and area without
// running a frame.
TEST_F(EmitterTest, SideEmitterUsesItsOnlyEdgeHeadingInwards) {
    EntityEmitter* emitter = world.addEmitter(R"(<emitter type="side" entitydef="dart" minarea="100"
        maxarea="400"><randomemit rate="1000"/><controller type="movedirection" speed="50"/>
        <right min="200" max="-100"/></emitter>)");
    for (int i = 0; i < 20; ++i) {
        emitter->emit();
    }
    const auto entities = world.entitiesOf(emitter);
    ASSERT_EQ(entities.size(), 20u);
    for (Entity* entity : entities) {
        // The centre lies one radius outside the right edge, so the entity just touches the level
        // when it is born.
        EXPECT_NEAR(entity->getPos().getX(), goo_test::SpawnWorld::kWidth / 2 + entity->getRadius(), 1e-9);
        EXPECT_GE(entity->getPos().getY(), -100);
        EXPECT_LE(entity->getPos().getY(), 200);
        EXPECT_GE(entity->getActualArea(), 100);
        EXPECT_LE(entity->getActualArea(), 400);
        EXPECT_EQ(entity->getAngle(), 180);
        // Heading 180 at speed 50 gives the velocity (-50, 0). The tolerance is needed because the
        // sine of 180 degrees is not exactly 0 in floating point.
        EXPECT_NEAR(entity->getVel().getX(), -50, 1e-9);
        EXPECT_NEAR(entity->getVel().getY(), 0, 1e-9);
        // The cast relies on slot 0 holding the emitter's one controller, which is described as
        // movedirection.
        EXPECT_EQ(static_cast<ControllerMoveDirection*>(entity->getController(0))->getDirection(), 180);
    }
}

TEST_F(EmitterTest, SideEmitterWithoutEdgesEmitsNothing) {
    EntityEmitter* emitter = world.addEmitter(R"(<emitter type="side" entitydef="fish" maxarea="100">
        <randomemit rate="1000"/></emitter>)");
    world.frames(60);
    EXPECT_EQ(world.engine().getNumEntities(), 0);
    EXPECT_EQ(emitter->getAliveCount(), 0);
}

// The goo sits 60 units in from the left edge, beside the band of the first emitter. The second
// emitter uses the opposite edge and shows that the goo's presence alone does not stop emission.
TEST_F(EmitterTest, SideEntityBornNextToTheGooIsRemoved) {
    const double left = -goo_test::SpawnWorld::kWidth / 2;
    world.addGoo(left + 60, 0, 400);
    EntityEmitter* near = world.addEmitter(R"(<emitter type="side" entitydef="fish" maxarea="100">
        <left min="-20" max="20"/></emitter>)");
    EntityEmitter* far = world.addEmitter(R"(<emitter type="side" entitydef="fish" maxarea="100">
        <right min="-20" max="20"/></emitter>)");
    near->emit();
    far->emit();
    // No frame has run since emit(), so the refused entity has to be gone from both the list and
    // the alive count at once. A count left at 1 would use up a place under maxlive.
    EXPECT_EQ(world.entitiesOf(near).size(), 0u);
    EXPECT_EQ(near->getAliveCount(), 0);
    EXPECT_EQ(world.entitiesOf(far).size(), 1u);
}

// Having the randomemit element switches random emission on, even with rate 0. The flag and the
// rate are therefore separate things to test for.
TEST_F(EmitterTest, RandomRateZeroIsOnButNeverFires) {
    EntityEmitter* emitter = world.addEmitter(R"(<emitter type="spot" entitydef="fish" maxarea="100">
        <randomemit rate="0"/></emitter>)");
    EXPECT_TRUE(emitter->isRandomEmit());
    world.frames(600);
    EXPECT_EQ(world.engine().getNumEntities(), 0);
}

TEST_F(EmitterTest, MaxLiveCapsRandomEmissionUntilOneGoes) {
    EntityEmitter* emitter = world.addEmitter(R"(<emitter type="spot" entitydef="fish" maxarea="100"
        maxlive="3"><randomemit rate="1000"/></emitter>)");
    world.frames(120);
    auto alive = world.entitiesOf(emitter);
    ASSERT_EQ(alive.size(), 3u);
    EXPECT_EQ(emitter->getAliveCount(), 3);
    // Flagging an entity frees its place at once: the count falls from 3 to 2 before a frame has
    // removed it. The test then relies on the rate of 1000 being high enough for a single frame to
    // refill the place.
    alive.front()->setDeleteMe();
    EXPECT_EQ(emitter->getAliveCount(), 2);
    world.frames(1);
    EXPECT_EQ(world.entitiesOf(emitter).size(), 3u);
    EXPECT_EQ(emitter->getAliveCount(), 3);
}

// The list is not sorted by time. The entry for 2 seconds stands behind the one for 5 and has to
// wait for it, so nothing exists at 4.9 seconds and both have been emitted by 5.1.
TEST_F(EmitterTest, ScheduledEmissionsWaitForTheFirstInFileOrder) {
    EntityEmitter* emitter = world.addEmitter(R"(<emitter type="spot" entitydef="fish" maxarea="100">
        <scheduledemit><emit time="5"/><emit time="2"/></scheduledemit></emitter>)");
    EXPECT_EQ(emitter->getScheduledEmitsLeft(), 2);
    world.run(4.9);
    EXPECT_EQ(world.engine().getNumEntities(), 0);
    world.run(0.2);
    EXPECT_EQ(world.engine().getNumEntities(), 2);
    EXPECT_EQ(emitter->getScheduledEmitsLeft(), 0);
}

// The path runs from x -300 to 300, so position 0.5 is x 0. The entity must start there and not at
// the emitter's own 500, 500.
TEST_F(EmitterTest, ScheduledPathPositionStartsTheFollowerThere) {
    EntityEmitter* emitter = world.addEmitter(R"(<emitter type="spot" entitydef="fish" maxarea="100"
        posx="500" posy="500"><scheduledemit><emit time="0" pathpos="0.5"/></scheduledemit>
        <controller type="pathfollow" speed="30" first="true">
          <pair x1="-300" y1="0" x2="300" y2="0"/></controller></emitter>)");
    // Even an emission due at time 0 needs a frame to run before it happens.
    world.frames(1);
    const auto entities = world.entitiesOf(emitter);
    ASSERT_EQ(entities.size(), 1u);
    auto* follower = static_cast<ControllerPathFollow*>(entities[0]->getController(0));
    EXPECT_NEAR(follower->getPathPos(), 0.5, 0.01);
    // The tolerance leaves room for a little travel along the path. The path is level, so y stays
    // at 0.
    EXPECT_NEAR(entities[0]->getPos().getX(), 0, 3.1);
    EXPECT_NEAR(entities[0]->getPos().getY(), 0, 1e-9);
}

TEST_F(EmitterTest, ShotEmitterHonoursItsCap) {
    auto* emitter = static_cast<EmitterShot*>(world.addEmitter(R"(<emitter type="shot" entitydef="dart"
        maxarea="10" maxlive="4" shotemitnum="2"><controller type="movedirection" speed="300"/></emitter>)"));
    EXPECT_EQ(emitter->getShotEmitNum(), 2);
    // Without a position and heading a shot emitter makes nothing. The overload below supplies
    // both, and ten calls of it still leave no more than the 4 shots of maxlive.
    emitter->emit();
    EXPECT_EQ(world.engine().getNumEntities(), 0);
    for (int i = 0; i < 10; ++i) {
        emitter->emit({10, 20}, 45);
    }
    const auto shots = world.entitiesOf(emitter);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots[0]->getPos().getX(), 10);
    EXPECT_EQ(static_cast<ControllerMoveDirection*>(shots[0]->getController(0))->getDirection(), 45);
}

TEST_F(EmitterTest, ControllersFollowTheFileAndKeepTheirSlots) {
    // The greygoo and the unknown descriptions make no controller; the movedirection one still
    // gets the heading of its own slot.
    EntityEmitter* emitter = world.addEmitter(R"(<emitter type="side" entitydef="fish" maxarea="100">
        <controller type="greygoo"/><controller type="wander"/>
        <controller type="movedirection" speed="40"/><controller type="evade" priority="0.9"/>
        <top min="0" max="0"/></emitter>)");
    // All four descriptions are kept, though they yield two controllers. The mover is description
    // 2 but controller 0, so an index into one list cannot be used for the other.
    ASSERT_EQ(emitter->getControllerVars().size(), 4u);
    emitter->emit();
    const auto entities = world.entitiesOf(emitter);
    ASSERT_EQ(entities.size(), 1u);
    Entity* entity = entities[0];
    ASSERT_EQ(entity->getNumControllers(), 2);
    auto* mover = static_cast<ControllerMoveDirection*>(entity->getController(0));
    EXPECT_EQ(mover->getControllerType(), EntityController::kMoveDirection);
    EXPECT_EQ(mover->getDirection(), 270);
    // Heading 270 from the top edge goes with a positive y velocity: y grows downwards here.
    EXPECT_NEAR(entity->getVel().getY(), 40, 1e-9);
    EXPECT_EQ(entity->getController(1)->getControllerType(), EntityController::kEvade);
    world.frames(1);
    // The written priority of 0.9 does not put the evade controller in charge while the fish is
    // alone and has no affect filters.
    EXPECT_EQ(entity->getActiveController(), mover);
}

// The stationary controller comes second in the file and still wins, so the order decides nothing
// when priorities differ.
TEST_F(EmitterTest, EntityRunsItsHigherPriorityController) {
    EntityEmitter* emitter = world.addEmitter(R"(<emitter type="spot" entitydef="fish" maxarea="100">
        <controller type="movedirection" speed="40"/><controller type="stationary" priority="0.9"/>
        </emitter>)");
    emitter->emit();
    Entity* entity = world.entitiesOf(emitter).back();
    world.frames(1);
    EXPECT_EQ(entity->getActiveController(), entity->getController(1));
}

// Angle 90 with variance 10 gives headings from 80 to 100. The angular speed keeps its size of 30
// and varies in sign alone.
TEST_F(EmitterTest, EntitiesTakeTheEmittersBands) {
    EntityEmitter* emitter = world.addEmitter(R"(<emitter type="spot" entitydef="fish" minarea="50"
        maxarea="80" angle="90" anglevariance="10" angularvel="30" anglevelposorneg="true"
        slowanimspeed="7" fastanimspeed="90" special="true"/>)");
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 40; ++i) {
        emitter->emit();
        // The newest entity is expected at the back of the list, which lets each pass check the
        // one it has just emitted.
        Entity* entity = world.entitiesOf(emitter).back();
        EXPECT_GE(entity->getAngle(), 80);
        EXPECT_LE(entity->getAngle(), 100);
        EXPECT_EQ(std::abs(entity->getAngularVel()), 30);
        negative |= entity->getAngularVel() < 0;
        positive |= entity->getAngularVel() > 0;
        EXPECT_EQ(entity->getActualArea(), entity->getDisplayArea());
        EXPECT_EQ(entity->getSlowAnimSpeed(), 7);
        EXPECT_EQ(entity->getFastAnimSpeed(), 90);
        EXPECT_TRUE(entity->isSpecial());
    }
    // Both signs have to turn up within the forty emissions. With an even chance, getting a single
    // sign throughout would be about one in 2 to the power 39.
    EXPECT_TRUE(negative && positive);
}

TEST_F(EmitterTest, MinimumPeriodSpacesRandomEmissions) {
    EntityEmitter* emitter = world.addEmitter(R"(<emitter type="spot" entitydef="fish" maxarea="100"
        minemitperiod="1"><randomemit rate="1000"/></emitter>)");
    // The run ends midway between the fourth emission and the fifth, so an emission that slips by
    // a frame does not change the count.
    world.run(3.5);
    // At once (the last emission counts as long ago), then once a second.
    EXPECT_EQ(emitter->getAliveCount(), 4);
}

TEST_F(EmitterTest, AreaBandIsMadeUsable) {
    // The two bounds are put in order, and a negative one is raised to 0. If nothing above 0 is
    // left, both become the default area: -50 and 0 give the default, while 50 and 0 give the band
    // from 0 to 50.
    const struct {
        const char* attributes;
        double min, max;
    } cases[] = {
        {"", EntityEmitter::kDefaultArea, EntityEmitter::kDefaultArea},
        {R"(minarea="-50" maxarea="0")", EntityEmitter::kDefaultArea, EntityEmitter::kDefaultArea},
        {R"(minarea="50" maxarea="0")", 0, 50},
        {R"(minarea="300" maxarea="200")", 200, 300},
        {R"(minarea="-20" maxarea="200")", 0, 200},
    };
    for (const auto& c : cases) {
        EntityEmitter* emitter =
            world.addEmitter(std::string(R"(<emitter type="spot" entitydef="fish" )") + c.attributes + "/>");
        EXPECT_EQ(emitter->getMinArea(), c.min) << c.attributes;
        EXPECT_EQ(emitter->getMaxArea(), c.max) << c.attributes;
    }
}

// Drawing is what makes the preview, and a second draw finds the living one and adds none. After
// the preview is flagged and a frame has removed it, the next draw makes another.
TEST_F(EmitterTest, EditorPreviewIsMadeOnceAndAgainWhenRemoved) {
    auto* emitter = static_cast<EmitterSpot*>(world.addEmitter(R"(<emitter type="spot" entitydef="fish"
        maxarea="100" posx="30" posy="40"><controller type="pathfollow" speed="10">
        <pair x1="0" y1="0" x2="100" y2="50" coefx1="40"/></controller></emitter>)"));
    SpriteToScreen screen;
    screen.setToScreen();
    emitter->draw(&world.window(), &screen);
    emitter->draw(&world.window(), &screen);
    ASSERT_EQ(world.entitiesOf(emitter).size(), 1u);
    Entity* preview = world.entitiesOf(emitter)[0];
    // The preview stands at the emitter's position, not at the start of the path, which is at 0,
    // 0.
    EXPECT_EQ(preview->getPos().getX(), 30);
    preview->setDeleteMe();
    world.frames(1);
    emitter->draw(&world.window(), &screen);
    EXPECT_EQ(world.entitiesOf(emitter).size(), 1u);
}

// An unknown entity kind does not stop the emitter from being made. Its emissions come to nothing
// and must not raise the alive count either.
TEST_F(EmitterTest, UnknownKindEmitsNothing) {
    EntityEmitter* emitter = world.addEmitter(R"(<emitter type="spot" entitydef="unicorn" maxarea="10">
        <randomemit rate="1000"/></emitter>)");
    world.frames(30);
    EXPECT_EQ(world.engine().getNumEntities(), 0);
    EXPECT_EQ(emitter->getAliveCount(), 0);
}

} // namespace
