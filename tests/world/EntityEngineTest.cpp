/*
 * Checks how the engine keeps its entities: sorting them by size into grid layers, answering the
 * controllers' queries for nearby ones, adding and removing them around an update, and drawing
 * them in the right order. The queries read the grid that the last update filled, so the tests add
 * entities, update, and only then ask. An entity added during an update joins after it, and a
 * flagged one stays until the next. The drawing tests log draw calls or count the triangles
 * waiting to be drawn.
 */
#include "EntityEngine.h"

#include "Entity.h"
#include "EntityController.h"
#include "EntityDef.h"
#include "GameFolders.h"
#include "GameWindow.h"
#include "GreyGoo.h"
#include "PartitionLayer.h"
#include "Shapes.h"
#include "SpriteCamera.h"
#include "TestKinds.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

// A controller that affects every entity but the rejected ones and can act during the update.
class QueryController : public EntityController {
public:
    QueryController() : EntityController(nullptr, nullptr) {}
    bool affectEntity(Entity* other) override { return rejected.count(other) == 0; }
    // Without a callback the priority is 0, so the controller is not put in charge and the empty
    // function below is not called. Calling an empty std::function would throw.
    double getPriority() override { return onControl ? 1 : 0; }
    void doControl() override { onControl(); }

    std::set<Entity*> rejected;
    std::function<void()> onControl;
};

// Round entities in an engine over a 1000 x 600 level, at 60 frames a second.
class EntityEngineTest : public ::testing::Test {
protected:
    // The circle's radius is 0.7071 for area 1 and grows with the square root of the area, so the
    // default area of 200 gives a radius of 10 and a diameter of 20.
    EntityEngineTest()
        : round(goo_test::makeKind(R"(<entitydef name="round"><intersectionshapes>
                <circle radius="0.7071"/></intersectionshapes></entitydef>)")),
          engine(nullptr) {
        ZGUI::Timer::staticDeltaT = 1.0 / 60;
        engine.createPartionLayers(1000, 600);
    }

    // An entity of the given area (its radius is sqrt(area / 2)), not yet in the engine.
    std::unique_ptr<Entity> make(double x, double y, double area = 200) {
        auto e = std::make_unique<Entity>(round.get(), nullptr);
        e->setActualArea(area);
        e->setDisplayArea(area);
        e->setPos({x, y});
        // The shapes in the level depend on position and area, so this comes after both are set.
        e->updateIntersectionShapes();
        return e;
    }
    // The engine takes ownership. The returned pointer must not be used once an update has removed
    // the entity.
    Entity* add(double x, double y, double area = 200) {
        auto e = make(x, y, area);
        Entity* kept = e.get();
        engine.addEntity(std::move(e));
        return kept;
    }
    // The controller of self (which owns it).
    QueryController* controllerOf(Entity* self) {
        auto controller = std::make_unique<QueryController>();
        QueryController* kept = controller.get();
        self->addController(std::move(controller));
        return kept;
    }
    // The index of the layer of the engine holding e, -1 for none.
    static int layerOf(EntityEngine& engine, Entity* e) {
        // Searches the cells of every layer instead of working out where the entity should be, so
        // an entity in an unexpected layer is found as well.
        for (std::size_t k = 0; k < engine.getLayers().size(); ++k) {
            PartitionLayer& layer = *engine.getLayers()[k];
            for (int row = 0; row < layer.getRows(); ++row)
                for (int col = 0; col < layer.getCols(); ++col) {
                    const std::vector<Entity*> cell = layer.getCellEntities(col, row);
                    if (std::find(cell.begin(), cell.end(), e) != cell.end())
                        return int(k);
                }
        }
        return -1;
    }

    // Declared before the engine so that it is destroyed later, after the entities that point to
    // it.
    std::unique_ptr<EntityDef> round;
    EntityEngine engine;
};

// Layer 0 has cells of 600 and each further layer halves them: 300, 150, 75, 37.5 and 18.75 for
// layer 5. A diameter equal to the cell still fits, and the slightest excess moves the entity one
// layer up. Above 600 it is in no layer, and below 18.75 it stays in layer 5.
TEST_F(EntityEngineTest, AnEntityGoesIntoTheFinestLayerWhoseCellHoldsItsDiameter)
{
    // diameter = sqrt(2 area): 18.75 exactly fits the finest cell of 18.75
    const struct {
        double diameter;
        int layer;
    } cases[] = {{18.75, 5}, {18.75 * (1 + 1e-12), 4}, {600, 0}, {600 * (1 + 1e-12), -1}, {1, 5}};
    for (const auto& c : cases) {
        EntityEngine fresh(nullptr);
        fresh.createPartionLayers(1000, 600);
        auto e = make(0, 0, c.diameter * c.diameter / 2);
        Entity* kept = e.get();
        fresh.addEntity(std::move(e));
        // Adding does not place the entity in a layer. The update does.
        fresh.update();
        EXPECT_EQ(c.layer, layerOf(fresh, kept)) << c.diameter;
    }
}

TEST_F(EntityEngineTest, QueriesFindOnlyWhatTheLastUpdatePlaced)
{
    Entity* self = add(0, 0);
    Entity* far = add(60, 0);
    QueryController* c = controllerOf(self);
    engine.update();
    EXPECT_EQ(far, engine.getClosestEntity(c, 100));

    Entity* nearer = add(25, 0);
    EXPECT_EQ(far, engine.getClosestEntity(c, 100)) << "made this frame: not yet in the grid";
    engine.update();
    EXPECT_EQ(nearer, engine.getClosestEntity(c, 100));

    // The controller is asked at the time of the query, so this takes effect without another
    // update.
    c->rejected.insert(nearer);
    EXPECT_EQ(far, engine.getClosestEntity(c, 100)) << "one the controller does not affect is skipped";
    // The nearer one is rejected and the other lies 60 away, beyond the range of 20.
    EXPECT_EQ(nullptr, engine.getClosestEntity(c, 20));
}

// For an area of 2000 the lower bound is 2000 / 20 = 100. Both bounds are exclusive: 100 and 2000
// are refused, while 101 and 1999 are found.
TEST_F(EntityEngineTest, ClosestTouchTakesOnlyEntitiesSmallerThanSelfByLessThanTwentyTimes)
{
    Entity* self = add(0, 0, 2000);
    QueryController* c = controllerOf(self);
    const struct {
        double area;
        bool found;
    } cases[] = {{100, false}, {101, true}, {1999, true}, {2000, false}, {4000, false}};
    for (const auto& k : cases) {
        Entity* other = add(100, 0, k.area);
        engine.update();
        ZGUI::Vector2d point(100, 0);
        EXPECT_EQ(k.found ? other : nullptr, engine.getClosestTouch(c, point, 50)) << k.area;
        // Removes this candidate before the next case, which would otherwise have two at the same
        // place.
        other->setDeleteMe();
        engine.update();
    }
}

// Both radii are 10, so self touches the other when its centre reaches x 180. At speed 300 it gets
// to 150 in half a second and falls short. After a full second it would be at 300, clear on the
// far side, so looking at the end position alone would miss the hit and the way there has to be
// sampled.
TEST_F(EntityEngineTest, IntersectFutureSweepsAlongTheVelocityAndLeavesSelfAsItWas)
{
    Entity* self = add(0, 0);
    Entity* ahead = add(200, 0);
    QueryController* c = controllerOf(self);
    engine.update();

    self->setVel({0, 0});
    EXPECT_EQ(nullptr, engine.intersectFuture(c, 1)) << "at rest";
    self->setVel({300, 0});
    EXPECT_EQ(nullptr, engine.intersectFuture(c, 0)) << "no time";
    EXPECT_EQ(nullptr, engine.intersectFuture(c, 0.5)) << "stops short";
    EXPECT_EQ(ahead, engine.intersectFuture(c, 1));
    // The sweep must not leave its mark on self: position and displayed area are the same as
    // before the query.
    EXPECT_EQ(0, self->getPos().getX());
    EXPECT_DOUBLE_EQ(200, self->getDisplayArea());

    // no size gives no step: nothing, and no endless sweep; a tiny one sweeps in bounded steps
    self->setDisplayArea(0);
    EXPECT_EQ(nullptr, engine.intersectFuture(c, 1));
    // The radius is now about 7e-7 and the way 1e6 long. Steps as short as the radius would number
    // more than 10 to the power 12, so the sweep needs a limit that does not depend on size.
    self->setDisplayArea(1e-12);
    self->setVel({1e6, 0});
    EXPECT_EQ(nullptr, engine.intersectFuture(c, 1));
    EXPECT_DOUBLE_EQ(1e-12, self->getDisplayArea());
}

TEST_F(EntityEngineTest, AnEntityMadeDuringTheUpdateJoinsAtItsEnd)
{
    Entity* shooter = add(0, 0);
    Entity* shot = nullptr;
    QueryController* c = controllerOf(shooter);
    c->onControl = [&] {
        // The callback runs in every update in which this controller is in charge, so the check
        // keeps it to a single shot.
        if (!shot) {
            auto made = make(10, 0);
            shot = made.get();
            engine.addEntity(std::move(made));
        }
    };
    engine.update();
    ASSERT_NE(nullptr, shot);
    EXPECT_EQ(2, engine.getNumEntities());
    EXPECT_EQ(0, shot->getLivedFor()) << "not updated in the frame it was made";
    // The shot is counted by the engine but not yet in the grid, so queries miss it until the next
    // update places it.
    EXPECT_EQ(-1, layerOf(engine, shot));
    engine.update();
    EXPECT_GT(shot->getLivedFor(), 0);
    EXPECT_NE(-1, layerOf(engine, shot));
}

TEST_F(EntityEngineTest, FlaggedEntitiesAreRemovedAndSizeComparisonsSeeTheRest)
{
    Entity* big = add(0, 0, 500);
    Entity* small = add(100, 0, 100);
    // An entity does not count itself: the small one finds nothing, although it is equal to
    // itself.
    EXPECT_TRUE(engine.smallerEqualEntityExists(big));
    EXPECT_FALSE(engine.smallerEqualEntityExists(small));
    small->setDeleteMe();
    EXPECT_TRUE(engine.smallerEqualEntityExists(big)) << "flagged entities still count";
    // From here on the small entity is gone and its pointer must not be used.
    engine.update();
    EXPECT_EQ(1, engine.getNumEntities());
    EXPECT_FALSE(engine.smallerEqualEntityExists(big));
}

} // namespace

namespace {

using DrawLog = std::vector<Entity*>;

// An entity that logs its draws.
class DrawnEntity : public Entity {
public:
    // The log is held by reference and has to outlive the entity. The test declares it before the
    // engine, which owns the entities.
    DrawnEntity(EntityDef* kind, ZGUI::Window* window, DrawLog& log) : Entity(kind, window), log(log) {}
    void draw(SpriteToScreen*) override { log.push_back(this); }

private:
    DrawLog& log;
};

// The play screen's goo, logging its draws.
class DrawnGoo : public GreyGoo {
public:
    DrawnGoo(EntityDef* kind, ZGUI::Window* window, DrawLog& log) : GreyGoo(kind, window), log(log) {}
    void draw(SpriteToScreen*) override { log.push_back(this); }

private:
    DrawLog& log;
};

TEST(EntityEngineDrawTest, TheGooIsDrawnLastAndSwallowedEntitiesByTheirEater)
{
    goo_test::GameFolders folders(800, 600);
    GameWindow window;
    auto gooKind = goo_test::makeKind(R"(<entitydef name="greygoo"/>)");
    auto kind = goo_test::makeKind(R"(<entitydef name="plain"/>)");
    DrawLog log;
    EntityEngine engine(&window);
    auto goo = std::make_unique<DrawnGoo>(gooKind.get(), &window, log);
    // The engine draws for this window, and the goo is made known to it here. The goo is added
    // first below, so its last place in the log cannot come from the order of adding.
    window.setGreyGoo(goo.get());
    Entity* gooEntity = goo.get();
    engine.addEntity(std::move(goo));
    std::vector<Entity*> others;
    for (int i = 0; i < 3; ++i) {
        auto e = std::make_unique<DrawnEntity>(kind.get(), &window, log);
        e->setActualArea(100);
        e->setDisplayArea(100);
        others.push_back(e.get());
        engine.addEntity(std::move(e));
    }
    // The eater's draw is replaced by one that logs itself alone, so the swallowed entity should
    // be missing from the log altogether.
    others[1]->setBeingEaten(others[0]);

    SpriteCamera camera;
    // No update has run, so the entities are drawn without having been placed in the grid.
    engine.draw(&camera, 0, 0, 800, 600);
    EXPECT_EQ((DrawLog{others[0], others[2], gooEntity}), log);
}

} // namespace

namespace {

TEST(PartitionLayerDrawTest, OutlinesEveryCellAndFillsTheOccupiedOnesInTheFinestLayersRed)
{
    goo_test::GameFolders folders(800, 600);
    GameWindow window;
    window.setLevelWidth(1000);
    window.setLevelHeight(600);
    folders.drawing().beginFrame();
    PartitionLayer layer(1000, 600, -500, -300, 600); // 2 x 1 cells, no finer layer
    layer.draw(&window);
    // The triangles pile up within a frame, so the second draw adds the same outlines again, plus
    // one command for the occupied cell.
    const std::size_t outlines = folders.drawing().pendingTriangles().size();
    ASSERT_GT(outlines, 0u);

    auto kind = goo_test::makeKind(R"(<entitydef name="plain"/>)");
    Entity e(kind.get(), &window);
    e.setActualArea(200);
    e.setDisplayArea(200);
    // The layer starts at x -500 with cells of 600, so x -400 falls into the first column.
    e.setPos({-400, 0});
    layer.addEntity(&e);
    layer.draw(&window);
    const auto commands = folders.drawing().pendingTriangles();
    ASSERT_EQ(2 * outlines + 1, commands.size()) << "one filled cell more";
    // Skips the commands of the first draw. The next one opens the second draw and has to be the
    // fill, which comes before the outlines.
    const eng::Vertex& fill = commands[outlines]->vertices.front();
    EXPECT_GT(fill.r, 0);
    EXPECT_EQ(0, fill.g);
    EXPECT_EQ(0, fill.b);
    // Drops the shared instance while the folders and the window of this test still exist.
    ZGUI::Shapes::deleteInstance();
}

} // namespace
