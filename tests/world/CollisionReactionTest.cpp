/*
 * These tests check what happens when two entities meet, from the choice of an effect out of a
 * kind's reaction rules to the effects themselves: eating, damage, self-destruction, bounce and
 * slide. The fixture reads the kinds from text and builds entities of a chosen area and position
 * on one play screen. Most tests then call an effect directly and read back areas, velocities,
 * flags or the number of live particles. The particle count belongs to the shared window, so it
 * adds up over the steps of a test.
 */
#include "Entity.h"

#include "EntityDef.h"
#include "EntityDefs.h"
#include "GameFolders.h"
#include "GameWindow.h"
#include "ParticleEngine.h"
#include "Reaction.h"
#include "Timer.h"
#include "ZGUIAngles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Kinds with reaction rules on the play screen of a 1000 x 1000 level, at 64 frames a second
// (so that the swallow's times fall on whole frames).
class CollisionReactionTest : public ::testing::Test {
protected:
    CollisionReactionTest() : folders(800, 600) {
        window.setLevelWidth(1000);
        window.setLevelHeight(1000);
        ZGUI::Timer::staticDeltaT = 1.0 / 64;
        defs = EntityDefs::fromText(R"(<entitydefs>
            <entitydef name="picky">
              <reaction entitydef="default" condition="all" effect="bounce"/>
              <reaction entitydef="ant" condition="smaller" effect="eat"/>
            </entitydef>
            <entitydef name="twodefaults">
              <reaction entitydef="default" effect="slide"/>
              <reaction entitydef="nosuchkind" condition="all" effect="damage"/>
              <reaction entitydef="ant" condition="larger" effect="eat"/>
            </entitydef>
            <entitydef name="stops">
              <reaction entitydef="ant" effect="destroyself"/>
              <reaction entitydef="default" effect="eat"/>
            </entitydef>
            <entitydef name="ant"><intersectionshapes><circle radius="0.7071"/></intersectionshapes></entitydef>
            <entitydef name="bee"/>
            <entitydef name="grower" groweat="true"/>
            <entitydef name="wall" reactshape="rect"><intersectionshapes><aarect posx="0" posy="0"/></intersectionshapes></entitydef>
            <entitydef name="boom" normaldeathexplosion="true"/>
          </entitydefs>)");
    }

    // Gives an entity its size and place by hand. Both areas are set so that the shown size agrees
    // with the real one from the start, and the intersection shapes are rebuilt last because they
    // depend on area and position. An ant of area 200 becomes a disc of radius sqrt(200) x 0.7071
    // = 10. The returned pointer stays valid while more entities are made, since the vector holds
    // owning pointers and not the entities themselves.
    Entity* make(const std::string& kind, double area, double x = 0, double y = 0) {
        entities.push_back(std::make_unique<Entity>(defs->getEntityDef(kind), &window));
        Entity* e = entities.back().get();
        e->setActualArea(area);
        e->setDisplayArea(area);
        e->setPos({x, y});
        e->updateIntersectionShapes();
        return e;
    }
    int particles() const { return window.getParticleEngine()->getNumActive(); }

    goo_test::GameFolders folders;
    GameWindow window;
    std::unique_ptr<EntityDefs> defs;
    // Declared last so that the entities are destroyed before the kinds and the window they point
    // to.
    std::vector<std::unique_ptr<Entity>> entities;
};

// The rules are walked in order. A matching rule for any kind is remembered and may be replaced by
// a later match, while a matching rule that names the other's kind ends the walk. A rule whose
// kind is unknown, such as nosuchkind, counts as one for any kind.
TEST_F(CollisionReactionTest, TheRuleForTheOthersKindDecidesAndRulesForAnyKindStandUntilReplaced)
{
    const struct {
        const char* self;
        const char* other;
        double otherArea;
        int effect;
    } cases[] = {
        {"picky", "ant", 50, Reaction::Eat},          // the named rule holds
        {"picky", "ant", 150, Reaction::Bounce},      // named rule fails: the default stands
        {"picky", "bee", 50, Reaction::Bounce},       // another kind: the default
        {"twodefaults", "bee", 50, Reaction::Damage}, // the later of two rules for any kind
        {"twodefaults", "ant", 150, Reaction::Eat},   // a later named rule replaces both
        {"stops", "ant", 50, Reaction::DestroySelf},  // a named match ends the walk
        {"stops", "bee", 50, Reaction::Eat},
        {"ant", "bee", 50, Reaction::Nothing},        // no rules
    };
    for (const auto& c : cases) {
        // Self has area 100, so another of 50 is smaller and one of 150 is larger.
        Entity* self = make(c.self, 100);
        Entity* other = make(c.other, c.otherArea);
        EXPECT_EQ(c.effect, self->getCollisionEffect(other)) << c.self << " meets " << c.other;
    }
}

TEST_F(CollisionReactionTest, EatingGrowsByTheGrowthRateAndHoldsAGulpOfHalfTheVictim)
{
    Entity* eater = make("grower", 1000);
    Entity* victim = make("ant", 200, 10, 0);
    eater->eatEntity(victim);
    const double rate = window.getGrowthRate(); // 0.1 on this play screen
    EXPECT_DOUBLE_EQ(1000 + rate * 200, eater->getActualArea());
    // The real area becomes 1000 + 0.1 x 200 = 1020. The shown area aims for 1120 for a while,
    // because half of the victim's 200 is added on top as the gulp.
    EXPECT_DOUBLE_EQ(1000 + rate * 200 + 100, eater->getHeldDisplayTarget());
    EXPECT_EQ(0, eater->getTimeSinceGrow());
    EXPECT_TRUE(victim->getBeingEaten());
    EXPECT_EQ(eater, victim->getEater());
    ASSERT_EQ(1u, eater->getEatees().size());

    Entity* second = make("picky", 100);
    second->eatEntity(victim);
    EXPECT_EQ(eater, victim->getEater()) << "one being eaten cannot be eaten again";
    victim->collisionReaction(second);
    EXPECT_FALSE(second->getBeingEaten()) << "one being eaten does not react";
}

// Area and distance to the eater both shrink in proportion to the time left of the half second. At
// frame 16, a quarter second, 400 has become 200 and x = 40 has become 20.
TEST_F(CollisionReactionTest, TheSwallowShrinksTheVictimIntoTheEaterAndEndsAfterHalfASecond)
{
    Entity* eater = make("picky", 1000, 0, 0);
    Entity* victim = make("ant", 400, 40, 0);
    eater->eatEntity(victim);
    // Counted after the meal has begun, so that the difference below holds just what the swallow
    // adds.
    const int before = particles();
    for (int frame = 1; frame <= 32; ++frame) {
        victim->update(); // 1/64 s a frame
        const double time = frame / 64.0;
        if (frame == 16) {
            EXPECT_DOUBLE_EQ(200, victim->getActualArea()) << "half at a quarter second";
            EXPECT_DOUBLE_EQ(20, victim->getPos().getX());
        }
        // Frame 9 is at 0.141 s and frame 10 at 0.156 s, so the ten particles first show on frame
        // 10. They must come once and not again on later frames.
        EXPECT_EQ(time > 0.15 ? 10 : 0, particles() - before) << time;
        // 1/64 is exact in binary, so frame 32 is exactly 0.5 and the comparison needs no
        // tolerance.
        EXPECT_EQ(time >= 0.5, victim->getDeleteMe()) << time;
    }
}

TEST_F(CollisionReactionTest, DamageTakesAbsoluteAndRelativeShareOncePerCooldownNeverBelowTheStart)
{
    Entity* attacker = make("bee", 100);
    attacker->setAbsDamage(10);
    attacker->setFracDamage(0.1);
    Entity* victim = make("bee", 100, 50, 0);
    victim->setActualArea(500); // its initial area stays 100

    attacker->damageEntity(victim);
    // The loss is 10 + 0.1 x 500 = 60, the share being taken from the area the victim has at that
    // moment.
    EXPECT_DOUBLE_EQ(440, victim->getActualArea());
    EXPECT_EQ(10, particles());
    attacker->damageEntity(victim);
    EXPECT_DOUBLE_EQ(440, victim->getActualArea()) << "within 1.5 s";

    // 96 frames are exactly 1.5 s, so one more puts the next hit clearly past the cooldown.
    for (int frame = 0; frame < 97; ++frame) // a little over 1.5 s
        victim->update();
    attacker->damageEntity(victim);
    EXPECT_DOUBLE_EQ(440 - (10 + 44), victim->getActualArea());

    Entity* small = make("bee", 50, -50, 0);
    // The full loss would be 10 + 5 = 15, leaving 35, but the area is held at the initial 50. The
    // hit still bursts, making three bursts of ten particles.
    attacker->damageEntity(small);
    EXPECT_DOUBLE_EQ(50, small->getActualArea()) << "never below the initial area";
    EXPECT_EQ(30, particles()) << "still hit";
}

TEST_F(CollisionReactionTest, DestroyingItselfBurstsAndFlagsItOnce)
{
    Entity* plain = make("bee", 400);
    plain->destroySelf();
    EXPECT_TRUE(plain->getDeleteMe());
    EXPECT_EQ(5, particles());
    // The second call finds the entity already flagged and adds no particles.
    plain->destroySelf();
    EXPECT_EQ(5, particles());
    make("boom", 400)->destroySelf();
    EXPECT_EQ(5 + 45, particles()) << "smoke and fire";
}

TEST_F(CollisionReactionTest, APushOffARectangleGoesAlongTheNormalOfTheFaceItIsOn)
{
    // a 40 x 40 wall at the origin and a disc of radius 10 overlapping one face
    const struct {
        // Here y grows downwards while angles grow counterclockwise, so the face above the wall,
        // at y = -25, has its normal at 90 degrees.
        double x, y, angle;
    } cases[] = {{-25, 0, 180}, {0, -25, 90}, {25, 0, 0}, {0, 25, -90}};
    for (const auto& c : cases) {
        Entity* wall = make("wall", 1600);
        Entity* disc = make("ant", 200, c.x, c.y);
        disc->setVel({30, 0});
        // The wall reaches 20 from its centre and the disc's near edge is at 25 - 10 = 15, an
        // overlap of 5.
        ASSERT_TRUE(disc->checkIntersection(wall));
        // A start value that fits none of the cases: 1000 is 280 degrees after two full turns, so
        // an angle left unset fails the check below.
        double angle = 1000;
        ASSERT_TRUE(disc->correctIntersection(wall, angle)) << c.x << ", " << c.y;
        EXPECT_NEAR(0, ZGUI::angleDifference(c.angle, angle), 1e-6) << c.x << ", " << c.y;
        // moved out along that face's normal only
        const ZGUI::Vector2d moved = disc->getPos() - ZGUI::Vector2d(c.x, c.y);
        EXPECT_GT(moved.getR(), 0);
        EXPECT_NEAR(0, ZGUI::angleDifference(c.angle, moved.getTheta()), 1e-6);
    }
}

TEST_F(CollisionReactionTest, BounceMirrorsAnApproachAndLeavesARetreat)
{
    const struct {
        // Moving into the wall at 50 comes back at 40, four fifths of the speed. A disc already
        // moving away keeps its velocity unchanged, otherwise the bounce would turn it back into
        // the wall.
        double vx, vy, expectX, expectY;
    } cases[] = {{50, 0, -40, 0}, {-50, 10, -50, 10}};
    for (const auto& c : cases) {
        Entity* wall = make("wall", 1600);
        Entity* disc = make("ant", 200, -25, 0);
        disc->setVel({c.vx, c.vy});
        disc->bounce(wall);
        EXPECT_NEAR(c.expectX, disc->getVel().getX(), 1e-9) << c.vx;
        EXPECT_NEAR(c.expectY, disc->getVel().getY(), 1e-9) << c.vx;
        EXPECT_LT(disc->getPos().getX(), -25) << "pushed clear either way";
    }
}

// The disc is on the left face, so x is the motion into the wall and is removed, while y runs
// along the face and stays at 20.
TEST_F(CollisionReactionTest, SlideKeepsTheSidewaysMotionAndStopsTheMotionIntoTheOther)
{
    Entity* wall = make("wall", 1600);
    Entity* disc = make("ant", 200, -25, 0);
    disc->setVel({50, 20});
    disc->slide(wall);
    EXPECT_NEAR(0, disc->getVel().getX(), 1e-9);
    EXPECT_NEAR(20, disc->getVel().getY(), 1e-9);
}

// Two discs with the same centre have no direction from one to the other. The correction then
// reports failure and leaves the position alone.
TEST_F(CollisionReactionTest, CentresInOnePlaceGiveNoPush)
{
    Entity* a = make("ant", 200);
    Entity* b = make("ant", 200);
    a->setVel({30, 0});
    double angle = 0;
    EXPECT_FALSE(a->correctIntersection(b, angle));
    EXPECT_EQ(0, a->getPos().getX());
}

} // namespace
