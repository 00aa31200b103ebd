#include "GameWindow.h"

#include "Entity.h"
#include "EntityEmitter.h"
#include "EntityEngine.h"
#include "GameFolders.h"
#include "Manager.h"
#include "Options.h"
#include "PlayContent.h"
#include "Profiles.h"
#include "TestPaths.h"
#include "ToolkitHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Our crowded test reef (bundled kinds): drifters from every edge, fish on a looping path, evaders,
// avoiders, a stationary crab and a shark that shoots at the goo, played for 5 s through the window
// manager's frames, then drawn and saved as a picture.
TEST(BusyLevelTest, ReefFillsFromItsEmittersAndPlays) {
    Profiles::deleteInstance();
    std::srand(5);
    goo_test::PlayContent content;
    content.writeLevel("busyreef.xml",
                       goo_test::readFile(goo_test::testDataDir() + "/world/levels/busyreef.xml"));
    goo_test::ToolkitHarness toolkit(1024, 768, content.path());
    Options::instance()->setControlMethod(Options::kTouch);
    auto game = std::make_unique<GameWindow>();
    toolkit.manager()->addWindow(game.get());
    game->loadLevel("busyreef.xml", GameWindow::kCasual);
    game->setPaused(false);
    ASSERT_EQ(game->getEmitters().size(), 7u);

    for (int i = 0; i < 300; ++i) {
        toolkit.update(1.0 / 60);
    }
    EntityEngine* engine = game->getEntityEngine();
    int alive = 0;
    for (const auto& emitter : game->getEmitters()) {
        EXPECT_LE(emitter->getAliveCount(), emitter->getMaxAlive());
        alive += emitter->getAliveCount();
    }
    // Every entity but the goo came from an emitter that still counts it.
    EXPECT_EQ(alive, engine->getNumEntities() - 1);
    int inView = 0;
    for (const auto& entity : engine->getEntities()) {
        const ZGUI::Vector2d pos = entity->getPos();
        ASSERT_TRUE(std::isfinite(pos.getX()) && std::isfinite(pos.getY()));
        inView += std::fabs(pos.getX()) < 512 && std::fabs(pos.getY()) < 384 ? 1 : 0;
    }
    EXPECT_GT(inView, 15);

    toolkit.drawFrame();
    const std::string shot = ::testing::TempDir() + "busy_reef.png";
    ASSERT_TRUE(toolkit.saveFrame(shot));
    std::printf("screenshot: %s\n", shot.c_str());
    toolkit.manager()->removeWindow(game.get());
    game.reset();
    Profiles::deleteInstance();
}

} // namespace
