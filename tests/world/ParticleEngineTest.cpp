/*
 * Runs a fixed pool of particles through its cycle: taken from the inactive side, pushed active,
 * aged by update and returned when their lifetime is over. The fixture prepares the image map and
 * the frame time that the engine depends on. The drawing tests then measure the vertices of the
 * pending triangles in window pixels, once without a world map and once through one.
 */
#include "ParticleEngine.h"
#include "GameFolders.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "Particle.h"
#include "SpriteToScreen.h"
#include "TestPictures.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

constexpr int kScreen = 200;

// A pool over a "particles" map of one 32 x 32 cell, at 60 frames a second.
class ParticleEngineTest : public ::testing::Test {
protected:
    // The picture and the map description must be on disk before the image maps are loaded, and
    // the frame must have begun before a test draws. The picture is plain white, three bytes for
    // each of its 32 x 32 pixels.
    ParticleEngineTest() : folders(kScreen, kScreen) {
        const std::string graphics = folders.content() + "host_assets/graphics/";
        std::filesystem::create_directories(graphics);
        EXPECT_TRUE(goo_test::writeRgbPng(graphics + "particles.png", 32, 32,
                                          std::vector<uint8_t>(32 * 32 * 3, 255)));
        goo_test::writeFile(graphics + "imagemaps.xml",
                            R"(<imagemaps><imagemap name="particles" filename="particles"
            width="32" height="32" alwaysneeded="true"><fullimagecell/></imagemap></imagemaps>)");
        ZGUI::ImageMaps::instance()->loadUnloadNeeded();
        // The frame time is kept as a double and as a float, and both are set so that they agree.
        // They are static, so the values remain after the test.
        ZGUI::Timer::staticDeltaT = 1.0 / 60;
        ZGUI::Timer::staticDeltaTFloat = 1.0f / 60;
        folders.drawing().beginFrame();
    }

    // Takes a particle and makes it live for `lifetime` seconds.
    Particle* emit(ParticleEngine& engine, float lifetime) {
        // An exhausted pool gives null, which is passed on to the caller.
        Particle* particle = engine.popInactive();
        if (particle) {
            particle->lifetime = lifetime;
            // A particle fresh from the pool has cell -1 and would not be drawn, so it gets the
            // map's single cell.
            particle->cell = 0;
            engine.pushActive(particle);
        }
        return particle;
    }

    goo_test::GameFolders folders;
};

TEST_F(ParticleEngineTest, AnEmptyPoolGivesNoneUntilParticlesExpire) {
    ParticleEngine engine(nullptr, 3);
    ASSERT_NE(engine.getImageMap(), nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(emit(engine, 0.1f), nullptr);
    }
    EXPECT_EQ(engine.popInactive(), nullptr);
    EXPECT_EQ(engine.getNumActive(), 3);
    // A lifetime of 0.1 s is six frames of 1/60 s; the seventh frame leaves room for float
    // rounding.
    for (int frame = 0; frame < 7; ++frame) {
        engine.update();
    }
    EXPECT_EQ(engine.getNumActive(), 0);
    EXPECT_EQ(engine.getNumInactive(), 3);
    // Two of the three are live when the active list is cleared, and they must join the one still
    // in the pool.
    emit(engine, 1);
    emit(engine, 1);
    engine.clearActive();
    EXPECT_EQ(engine.getNumInactive(), 3);
}

TEST_F(ParticleEngineTest, LifetimeZeroIsDoneOnTheFirstUpdateWithoutMoving) {
    ParticleEngine engine(nullptr, 2);
    Particle* still = emit(engine, 0);
    still->pos = ZGUI::Vector2d(10, 20);
    // At 600 units a second one frame would move it by 10, from (10, 20) to (20, 30), so a move
    // before the lifetime check would show.
    still->vel = ZGUI::Vector2d(600, 600);
    Particle* living = emit(engine, 1);
    living->pos = ZGUI::Vector2d(0, 0);
    living->vel = ZGUI::Vector2d(60, 0);
    engine.update();
    EXPECT_TRUE(still->done);
    EXPECT_EQ(still->pos.getX(), 10);
    EXPECT_EQ(still->pos.getY(), 20);
    EXPECT_EQ(engine.getNumActive(), 1);
    // One frame at 60 units a second moves it by 1, and opacity falls by the share of the lifetime
    // used up, 1/60 of one second.
    EXPECT_NEAR(living->pos.getX(), 1, 1e-4);
    EXPECT_NEAR(living->opacity, 1 - 1.0f / 60, 1e-4);
    // Taken again, it comes back reset.
    Particle* again = engine.popInactive();
    // The other particle of the pool of two is still live, so the expired one is the only one that
    // can come back. The reset happens by the time it is handed out; until then its old state
    // could still be read above.
    EXPECT_EQ(again, still);
    EXPECT_FALSE(again->done);
    EXPECT_EQ(again->cell, -1);
    EXPECT_EQ(again->lifetime, 0);
}

TEST_F(ParticleEngineTest, OnlyParticlesWithACellAreDrawnAtTheirWidthHoweverSmall) {
    ParticleEngine engine(nullptr, 2);
    Particle* reset = engine.popInactive(); // cell -1 after the reset
    reset->lifetime = 1;
    engine.pushActive(reset);
    Particle* small = emit(engine, 1);
    small->pos = ZGUI::Vector2d(100, 100);
    small->size = 4; // an eighth of the cell: must not scale to nothing
    small->angle = 0;
    // Without a world map the position is taken as window pixels.
    engine.draw(nullptr);
    auto triangles = folders.drawing().pendingTriangles();
    ASSERT_EQ(triangles.size(), 1u);
    // Both bounds start far outside the window, so the first vertex replaces them.
    float minX = 1e9f, maxX = -1e9f;
    for (size_t i = 0; i < triangles[0]->vertices.size(); ++i) {
        const goo_test::WindowPoint p = goo_test::windowPoint(*triangles[0], i, float(kScreen));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // A width of 4 around x = 100 spans 98 to 102.
    EXPECT_NEAR(maxX - minX, 4, 0.01);
    EXPECT_NEAR((maxX + minX) / 2, 100, 0.01);
}

TEST_F(ParticleEngineTest, ThroughAWorldMapThePositionAndWidthAreMapped) {
    ParticleEngine engine(nullptr, 1);
    Particle* particle = emit(engine, 1);
    particle->pos = ZGUI::Vector2d(5, 5);
    particle->size = 2;
    particle->angle = 0;
    SpriteToScreen screen;
    screen.set(0, 0, 20, 20, 0, 0, kScreen, kScreen); // 10 pixels per world unit
    engine.draw(&screen);
    auto triangles = folders.drawing().pendingTriangles();
    ASSERT_EQ(triangles.size(), 1u);
    float minX = 1e9f, maxX = -1e9f;
    for (size_t i = 0; i < triangles[0]->vertices.size(); ++i) {
        const goo_test::WindowPoint p = goo_test::windowPoint(*triangles[0], i, float(kScreen));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // At 10 pixels per unit a size of 2 becomes 20 pixels and x = 5 becomes 50, so the picture
    // spans 40 to 60.
    EXPECT_NEAR(maxX - minX, 20, 0.01);
    EXPECT_NEAR((maxX + minX) / 2, 50, 0.01);
}

} // namespace
