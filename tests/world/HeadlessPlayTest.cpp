#include "GameWindow.h"

#include "EatenDisplay.h"
#include "EatenEntities.h"
#include "EntityDef.h"
#include "EntityDefs.h"
#include "EntityEngine.h"
#include "GameFolders.h"
#include "GreyGoo.h"
#include "Manager.h"
#include "Options.h"
#include "PlayContent.h"
#include "Profiles.h"
#include "SpriteCamera.h"
#include "TestPaths.h"
#include "ToolkitHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Placement {
    const char* kind;
    double x, y, area, vx, vy;
};

// Our meadow level with a few creatures placed around the goo (bundled kinds, each given a collision
// circle), played for 10 s of game time
// through the window manager's frames, then drawn once and saved as a picture.
TEST(HeadlessPlayTest, AMeadowWithAFewCreaturesPlaysTenSecondsUnderTheCamera) {
    Profiles::deleteInstance();
    goo_test::PlayContent content;
    const std::string fixtures = goo_test::testDataDir() + "/world/levels/";
    content.writeLevel("headlessmeadow.xml", goo_test::readFile(fixtures + "headlessmeadow.xml"));
    content.write("host_assets/graphics/full/entitydefs.xml",
                  goo_test::readFile(fixtures + "headlesskinds.xml"));
    goo_test::ToolkitHarness toolkit(1024, 768, content.path());
    Options::instance()->setControlMethod(Options::kTouch);
    auto game = std::make_unique<GameWindow>();
    toolkit.manager()->addWindow(game.get());
    game->loadLevel("headlessmeadow.xml", GameWindow::kCasual);
    game->setPaused(false);
    ASSERT_NE(game->getGreyGoo(), nullptr);

    const Placement placements[] = {
        {"ant", 250, 0, 60, -30, 0},       {"ant", -180, 90, 60, 20, 0},
        {"ladybug", 260, 160, 300, 0, 0},  {"crumb", -120, -150, 120, 0, 0},
        {"beetle", -300, 40, 2500, 0, 15}, {"pebble", 330, -200, 1500, 0, 0},
    };
    for (const Placement& p : placements) {
        EntityDef* kind = game->getEntityDefs()->getEntityDef(p.kind);
        ASSERT_NE(kind, nullptr) << p.kind;
        std::unique_ptr<Entity> entity = kind->createNewEntity(game.get());
        entity->setPos(ZGUI::Vector2d(p.x, p.y));
        entity->setActualArea(p.area);
        entity->setDisplayArea(p.area);
        entity->setVel(ZGUI::Vector2d(p.vx, p.vy));
        game->getEntityEngine()->addEntity(std::move(entity));
    }

    // 600 frames of 1/60 s.
    for (int i = 0; i < 600; ++i) {
        toolkit.update(1.0 / 60);
    }
    EXPECT_NEAR(game->getLevelTime(), 10.0, 0.05);
    EXPECT_FALSE(game->isWon());
    EXPECT_FALSE(game->isFailed());
    ASSERT_NE(game->getGreyGoo(), nullptr);
    // The ant that walked into the goo was eaten, and the goo grew.
    ASSERT_NE(game->getEatenEntities()->getEntityNumByIndex(0), nullptr);
    EXPECT_EQ(game->getEatenEntities()->getEntityNumByIndex(0)->definition->getName(), "ant");
    EXPECT_GT(game->getGreyGoo()->getActualArea(), 900);
    EXPECT_EQ(game->getEntityEngine()->getNumEntities(), 6);
    const ZGUI::Vector2d view = game->getSpriteCamera()->getPos();
    EXPECT_GE(view.getX(), game->getLevelLeft());
    EXPECT_LE(view.getX(), game->getLevelRight());
    EXPECT_GE(view.getY(), game->getLevelTop());
    EXPECT_LE(view.getY(), game->getLevelBottom());

    toolkit.drawFrame();
    const std::string shot = ::testing::TempDir() + "headless_meadow.png";
    ASSERT_TRUE(toolkit.saveFrame(shot));
    std::printf("screenshot: %s\n", shot.c_str());
    // The ground covers the screen: no corner is left black; the eaten panel shows the ant.
    EXPECT_TRUE(game->getEatenDisplay()->isVisible());
    for (auto [x, y] : {std::pair{5, 5}, std::pair{1018, 5}, std::pair{5, 762}, std::pair{1018, 762}}) {
        const uint8_t* p = toolkit.pixel(x, y);
        EXPECT_GT(int(p[0]) + p[1] + p[2], 60) << x << "," << y;
    }
    toolkit.manager()->removeWindow(game.get());
    game.reset();
    Profiles::deleteInstance();
}

} // namespace
