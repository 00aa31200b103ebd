/*
 * Runs single entities frame by frame and checks the particles they give off and the light of the
 * police car. The fixture fixes the frame time at 1/60 s, builds the entities from one shared
 * definition and measures an emission as the growth of the pool's active count. Rates are
 * therefore checked as ranges around an expected total. Tests that look at single particles move
 * them back to the inactive side and pop them from there, which works because position and
 * velocity survive the trip.
 */
#include "EntityEnergy.h"
#include "EntityGalaxyGroup.h"
#include "EntityPoliceCar.h"
#include "EntitySoil.h"

#include "DrawingTestWindow.h"
#include "EntityController.h"
#include "EntityDef.h"
#include "GameWindow.h"
#include "KGraphicHost.h"
#include "Manager.h"
#include "Particle.h"
#include "ParticleEngine.h"
#include "PlayContent.h"
#include "SpriteToScreen.h"
#include "Timer.h"
#include "ToolkitHarness.h"
#include "XmlElement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

constexpr double kFrame = 1.0 / 60;

// Special entities of a kind with an effect colour, standing in a large level of the play screen,
// whose particle pool nobody updates: every particle given off stays active.
class SpecialKindsTest : public ::testing::Test {
protected:
    SpecialKindsTest() {
        ZGUI::Timer::staticDeltaT = kFrame;
        ZGUI::Timer::staticDeltaTFloat = float(kFrame);
        game.setLevelWidth(100000);
        game.setLevelHeight(100000);
        ZGUI::XmlElement element("entitydef");
        element.setAttribute("name", std::string("clay"));
        element.setDoubleAttribute("effectr", 0.25);
        element.setDoubleAttribute("effectg", 0.5);
        element.setDoubleAttribute("effectb", 0.75);
        def.readXML(element);
    }
    // The flag is static, so it is put back here and cannot leak from the slow-device test into a
    // later one.
    ~SpecialKindsTest() override { ZGUI::Manager::slowDevice = false; }

    template <class Kind> std::unique_ptr<Kind> make() {
        auto entity = std::make_unique<Kind>(&def, &game);
        entity->setActualArea(400);
        entity->setDisplayArea(400);
        entity->setVel(ZGUI::Vector2d(30, 0));
        return entity;
    }

    // Runs frames of the entity; the particles it gave off.
    int run(Entity& entity, int frames) {
        // The difference leaves out particles that were already active: 12 before and 17 after
        // count as 5.
        const int before = pool().getNumActive();
        for (int i = 0; i < frames; ++i) {
            entity.update();
        }
        return pool().getNumActive() - before;
    }

    // Runs frames until the entity gives off particles (at most 10 s); how many that frame.
    int runToEmission(Entity& entity) {
        // Going one frame at a time stops the entity in the frame of the emission, so its current
        // position can be compared with that of the particles. A result of 0 means that none came
        // in 600 frames.
        for (int i = 0; i < 600; ++i) {
            if (const int given = run(entity, 1)) {
                return given;
            }
        }
        return 0;
    }

    ParticleEngine& pool() { return *game.getParticleEngine(); }

    goo_test::PlayContent content;
    // Takes the path of content, so it has to be declared after it; game is built later still and
    // destroyed earlier.
    goo_test::ToolkitHarness toolkit{1024, 768, content.path()};
    GameWindow game;
    EntityDef def;
};

TEST_F(SpecialKindsTest, SparksAndStarsComeAtTheirRatesUntilTheEntityIsFlagged) {
    auto energy = make<EntityEnergy>();
    const int sparks = run(*energy, 600); // 10 s at 5 a second
    // About 50 sparks are due in 10 s; the range allows 15 either way.
    EXPECT_GE(sparks, 35);
    EXPECT_LE(sparks, 65);
    energy->setDeleteMe();
    // In these 2 s about 10 sparks would be due without the flag.
    EXPECT_EQ(run(*energy, 120), 0);
    pool().clearActive();

    auto galaxy = make<EntityGalaxyGroup>();
    const int stars = run(*galaxy, 600); // 10 s at 3 a second
    EXPECT_GE(stars, 18);
    EXPECT_LE(stars, 42);
}

// The particles given off, as the pool hands them out again: reset, but keeping their position
// and velocity.
TEST_F(SpecialKindsTest, StarsStandAroundTheGalaxyAndSoilFliesOffBackwardsFromBothSides) {
    auto galaxy = make<EntityGalaxyGroup>();
    ASSERT_GT(runToEmission(*galaxy), 0);
    // Puts the new star on the inactive side, where popInactive() can hand it back for inspection.
    pool().clearActive();
    Particle* star = pool().popInactive();
    EXPECT_EQ(star->vel.getR(), 0);
    EXPECT_LE((star->pos - galaxy->getPos()).getR(), galaxy->getWidth() * 0.4 + 1e-9);
    // A popped particle is in neither list, so it is made active again before the clearing returns
    // it to the pool.
    pool().pushActive(star);
    pool().clearActive();

    auto soil = make<EntitySoil>(); // heading 0
    // The loop below pops two particles; with fewer given off it would inspect one that is not
    // from the soil.
    ASSERT_GE(runToEmission(*soil), 2);
    pool().clearActive();
    // Angles rounded to whole degrees can be compared exactly, and two clods from the same side
    // would leave just one element.
    std::set<long> sides;
    for (int i = 0; i < 2; ++i) {
        Particle* clod = pool().popInactive();
        EXPECT_NEAR(clod->vel.getR(), 60, 1e-9);
        // Straight back is 180, so both clods leave 15 degrees off it. An angle of 180 + 15 = 195
        // reads as -165, hence the absolute value.
        EXPECT_NEAR(std::abs(clod->vel.getTheta()), 165, 1e-9);
        const ZGUI::Vector2d offset = clod->pos - soil->getPos();
        EXPECT_NEAR(offset.getR(), soil->getWidth() * 0.6, 1e-9);
        sides.insert(std::lround(offset.getTheta()));
        // The spray off the side at -90 leaves at 180 + 15.
        EXPECT_NEAR(clod->vel.getTheta(), offset.getTheta() < 0 ? -165 : 165, 1e-9);
    }
    EXPECT_EQ(sides, (std::set<long>{-90, 90}));
}

TEST_F(SpecialKindsTest, SoilThrowsTwoParticlesAnEmissionExceptOnASlowDevice) {
    auto soil = make<EntitySoil>();
    ZGUI::Manager::slowDevice = true;
    EXPECT_EQ(run(*soil, 120), 0);
    ZGUI::Manager::slowDevice = false;
    const int thrown = run(*soil, 300); // 5 s at 10 emissions a second
    // An odd total would mean that an emission threw a single particle. About 5 * 10 * 2 = 100 are
    // expected.
    EXPECT_EQ(thrown % 2, 0);
    EXPECT_GE(thrown, 70);
    EXPECT_LE(thrown, 130);
}

TEST_F(SpecialKindsTest, AnEmptyPoolMakesTheEffectsEmitFewer) {
    // Moves the whole pool to the active side; the loop ends when popInactive() returns null. The
    // updates below then have to cope with getting no particle.
    while (Particle* particle = pool().popInactive()) {
        pool().pushActive(particle);
    }
    auto soil = make<EntitySoil>();
    EXPECT_EQ(run(*soil, 120), 0);
}

TEST_F(SpecialKindsTest, ThePoliceLightStartsAtItsFirstUpdateAndSwapsAboutFourAndAHalfTimesASecond) {
    auto car = make<EntityPoliceCar>();
    EXPECT_EQ(car->getLightPhase(), 0);
    car->update();
    EXPECT_EQ(car->getLightPhase(), 1);
    int swaps = 0;
    int phase = 1;
    for (int i = 0; i < 600; ++i) {
        car->update();
        if (car->getLightPhase() != phase) {
            ++swaps;
            phase = car->getLightPhase();
        }
        ASSERT_TRUE(phase == 1 || phase == 2);
    }
    // 45 swaps in 600 frames is one about every 13 frames; the tolerance of 1 covers where the
    // last one falls.
    EXPECT_NEAR(swaps, 45, 1);
}

TEST_F(SpecialKindsTest, WhileAFirstRunControllerSteersThePoliceCarItsLightStaysPut) {
    auto car = make<EntityPoliceCar>();
    auto controller = std::make_unique<EntityController>(&game, nullptr);
    controller->setFirst(true);
    controller->setPriority(1);
    controller->setFirstPriority(1);
    // The car takes ownership of the controller, so a plain pointer is kept for switching its mode
    // later.
    EntityController* steering = controller.get();
    car->addController(std::move(controller));
    run(*car, 120);
    EXPECT_EQ(car->getLightPhase(), 0) << "no light before the first update outside first mode";

    steering->setFirst(false);
    car->update();
    EXPECT_EQ(car->getLightPhase(), 1);
    steering->setFirst(true);
    // These 2 s would hold about nine swaps, so a steady 1 shows that the phase is neither
    // advanced nor reset.
    for (int i = 0; i < 120; ++i) {
        car->update();
        ASSERT_EQ(car->getLightPhase(), 1);
    }
}

TEST_F(SpecialKindsTest, ThePoliceLightSitsOnTheSideOfItsPhaseTurnedWithTheCar) {
    auto car = make<EntityPoliceCar>();
    // Standing still keeps the car at the origin, so the light's centre is also its offset from
    // the car.
    car->setVel(ZGUI::Vector2d(0, 0));
    SpriteToScreen screen;
    screen.set(-512, -384, 512, 384, 0, 0, 1024, 768); // a pixel a unit, the origin at (512, 384)
    eng::Renderer& renderer = toolkit.frameLoop->renderer();
    // The centre of the light's quad, in world units.
    auto drawLight = [&]() {
        KGraphicHost::beginFrame(renderer);
        const size_t before = renderer.pending().size();
        car->draw(&screen);
        EXPECT_EQ(renderer.pending().size(), before + 1) << "the car has no picture: only the light";
        const eng::RenderCommand& light = renderer.pending().back();
        float x = 0, y = 0;
        for (size_t i = 0; i < light.vertices.size(); ++i) {
            // The mean of the vertices is the quad's centre, whether it comes as four corners or
            // as two triangles sharing a diagonal.
            const goo_test::WindowPoint p = goo_test::windowPoint(light, i, 768);
            x += p.x / float(light.vertices.size());
            y += p.y / float(light.vertices.size());
        }
        return ZGUI::Vector2d(x - 512, y - 384);
    };
    KGraphicHost::beginFrame(renderer);
    const size_t before = renderer.pending().size();
    car->draw(&screen);
    EXPECT_EQ(renderer.pending().size(), before) << "no light before the first update";

    const double b = car->getBiggerDim();
    // With a size of 0 the expected offsets would all be 0 and the checks below would prove
    // nothing.
    ASSERT_GT(b, 0);
    car->update();
    ZGUI::Vector2d centre = drawLight();
    EXPECT_NEAR(centre.getX(), b * 0.05, 0.01);
    EXPECT_NEAR(centre.getY(), b * 0.1, 0.01);
    // Half a turn negates both coordinates of the offset.
    car->setAngle(180);
    centre = drawLight();
    EXPECT_NEAR(centre.getX(), -b * 0.05, 0.01);
    EXPECT_NEAR(centre.getY(), -b * 0.1, 0.01);

    car->setAngle(0);
    // Runs on to phase 2. The angle is 0 again, so compared with the first drawing just the sign
    // of y changes.
    while (car->getLightPhase() == 1) {
        car->update();
    }
    centre = drawLight();
    EXPECT_NEAR(centre.getX(), b * 0.05, 0.01);
    EXPECT_NEAR(centre.getY(), -b * 0.1, 0.01) << "the other phase shows the other side";
}

} // namespace
