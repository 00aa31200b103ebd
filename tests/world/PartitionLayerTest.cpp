/*
 * Places round entities in a grid of cells and checks which pairs are found touching, how often
 * and in what order they react. Entities that log their reactions instead of carrying them out
 * make the order of calls visible. The later tests go through EntityEngine, which stacks several
 * such grids with ever smaller cells, and compare its pair count with a brute force count on a
 * moving scene.
 */
#include "PartitionLayer.h"

#include "CircleScene.h"
#include "Entity.h"
#include "EntityDef.h"
#include "EntityEngine.h"
#include "SceneEntities.h"
#include "TestKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Log = std::vector<std::pair<Entity*, Entity*>>;

// An entity that logs every collision reaction it is asked for.
class LoggingEntity : public Entity {
public:
    LoggingEntity(EntityDef* kind, Log& log) : Entity(kind, nullptr), log(log) {}
    // The base reaction is not called, so a check leaves the entities as they were and can be
    // repeated on the same scene. Each entry holds the one reacting first and the other second.
    void collisionReaction(Entity* other) override { log.push_back({this, other}); }

private:
    Log& log;
};

// Round entities (their shape fills their circle) in one layer of 100-unit cells over a
// 1000 x 600 level centred on the origin.
class PartitionLayerTest : public ::testing::Test {
protected:
    PartitionLayerTest()
        : round(goo_test::makeKind(R"(<entitydef name="round"><intersectionshapes>
                <circle radius="0.7071"/></intersectionshapes></entitydef>)")),
          gooOnly(goo_test::makeKind(R"(<entitydef name="spark" gooreactiononly="true"><intersectionshapes>
                <circle radius="0.7071"/></intersectionshapes></entitydef>)")),
          layer(1000, 600, -500, -300, 100) {}

    // The area is chosen so that the circle gets the radius asked for: a radius of 10 gives area
    // 200, whose square root 14.14 times 0.7071 is 10. The shapes are updated last, after area and
    // position are set. The entity is not yet in a layer; place adds it.
    LoggingEntity* make(double x, double y, double radius = 10, EntityDef* kind = nullptr) {
        entities.push_back(std::make_unique<LoggingEntity>(kind ? kind : round.get(), log));
        LoggingEntity* e = entities.back().get();
        e->setActualArea(2 * radius * radius);
        e->setDisplayArea(2 * radius * radius);
        e->setPos({x, y});
        e->updateIntersectionShapes();
        return e;
    }
    LoggingEntity* place(double x, double y, double radius = 10, EntityDef* kind = nullptr) {
        LoggingEntity* e = make(x, y, radius, kind);
        EXPECT_TRUE(layer.addEntity(e));
        return e;
    }

    // The fixture owns the entities, and the layer is handed bare pointers. The log is declared
    // before the entities because each of them holds a reference to it.
    std::unique_ptr<EntityDef> round, gooOnly;
    PartitionLayer layer;
    Log log;
    std::vector<std::unique_ptr<LoggingEntity>> entities;
};

TEST_F(PartitionLayerTest, ATouchingPairReactsOnceTheOnePlacedLaterFirstUnlessTheOtherIsTheGoo)
{
    // Two circles of radius 10 that are 15 apart overlap, since 15 is less than 20.
    LoggingEntity* first = place(0, 0);
    LoggingEntity* second = place(15, 0);
    place(300, 0); // touches nobody
    layer.checkIntersections();
    EXPECT_EQ((Log{{second, first}, {first, second}}), log);

    log.clear();
    // The placement is unchanged; naming the first entity as the goo is enough to turn the order
    // round.
    layer.setGreyGoo(first);
    layer.checkIntersections();
    EXPECT_EQ((Log{{first, second}, {second, first}}), log);
}

TEST_F(PartitionLayerTest, EveryPairOfNeighbouringCellsIsTestedFromOneSide)
{
    // a centre entity touching one in each of the eight cells round its own
    std::vector<LoggingEntity*> around;
    // The centre lies in column 5, row 3. Steps of 52 put the others at -2, 50 or 102, so each
    // falls in a different cell next to it. The farthest are 73.5 away, still within the 30 + 45 =
    // 75 at which they touch.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy)
                around.push_back(place(50 + 52 * dx, 50 + 52 * dy, 30));
    LoggingEntity* centre = place(50, 50, 45);
    layer.checkIntersections();
    for (LoggingEntity* e : around) {
        // Neighbours overlap one another too, so only entries with the centre are counted. A pair
        // tested from both cells would be logged twice in each direction.
        EXPECT_EQ(1, std::count(log.begin(), log.end(), std::make_pair<Entity*, Entity*>(e, centre)));
        EXPECT_EQ(1, std::count(log.begin(), log.end(), std::make_pair<Entity*, Entity*>(centre, e)));
    }
}

TEST_F(PartitionLayerTest, GooOnlyEntitiesReactWithTheGooAndWithOrdinaryEntitiesWhoseScanFindsThem)
{
    LoggingEntity* sparkA = place(0, 0, 10, gooOnly.get());
    place(5, 0, 10, gooOnly.get());
    layer.checkIntersections();
    EXPECT_TRUE(log.empty()) << "two goo-only entities never react";

    // It lies in column 4 and the spark in column 5, so the pair is met across a cell border. A
    // fresh layer is used because the first one still holds the second spark.
    LoggingEntity* ordinary = make(-5, 0);
    PartitionLayer fresh(1000, 600, -500, -300, 100);
    fresh.addEntity(ordinary);
    fresh.addEntity(sparkA);
    fresh.checkIntersections();
    EXPECT_EQ((Log{{sparkA, ordinary}, {ordinary, sparkA}}), log);

    log.clear();
    // The goo is 8 from the spark and about 9.4 from the ordinary entity, so all three touch one
    // another.
    LoggingEntity* goo = make(0, 8);
    fresh.setGreyGoo(goo);
    fresh.addEntity(goo);
    fresh.checkIntersections();
    // the goo-only entity's own scan meets the goo only; the ordinary ones meet everything
    EXPECT_EQ(1, std::count(log.begin(), log.end(), std::make_pair<Entity*, Entity*>(goo, sparkA)));
    EXPECT_EQ(1, std::count(log.begin(), log.end(), std::make_pair<Entity*, Entity*>(sparkA, ordinary)));
}

TEST_F(PartitionLayerTest, APositionThatIsNotANumberOrHugeGoesToABorderCell)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x, y;
        int col, row;
    } cases[] = {{nan, nan, 0, 0}, {1e300, -1e300, 9, 0}, {-1e300, 1e300, 0, 5}, {nan, 1e18, 0, 5}};
    // The grid has columns 0 to 9 and rows 0 to 5. Converting NaN or an oversized double to int is
    // undefined in C++, so a cell index cannot come from a plain cast: NaN has to end in cell 0
    // and huge values at the border on their side.
    for (const auto& c : cases) {
        PartitionLayer grid(1000, 600, -500, -300, 100);
        Entity* e = make(c.x, c.y);
        ASSERT_TRUE(grid.addEntity(e));
        EXPECT_EQ(std::vector<Entity*>{e}, grid.getCellEntities(c.col, c.row)) << c.x << ", " << c.y;
        // A border cell lacks some of its neighbours, so the scan must also stay inside the grid.
        grid.checkIntersections();
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(PartitionLayerTest, FlaggedEntitiesLeaveTheirCellsAndTheRestKeepTheirOrder)
{
    Entity* a = place(0, 0);
    Entity* b = place(1, 0);
    Entity* c = place(2, 0);
    // Setting the flag does not touch the cell; the entity leaves it when removeDeleteMes runs.
    // The fixture still owns it afterwards.
    b->setDeleteMe();
    layer.removeDeleteMes();
    EXPECT_EQ((std::vector<Entity*>{a, c}), layer.getCellEntities(5, 3));
}

TEST_F(PartitionLayerTest, LayerSizesForALevelOf1000By600)
{
    EntityEngine engine(nullptr);
    engine.createPartionLayers(1000, 600);
    const struct {
        // Cell size starts at 600 and halves from layer to layer. Counts are rounded up so that
        // the cells cover the level: 1000 / 300 is 3.33 and gives 4 columns, 600 / 300 gives 2
        // rows.
        double cell;
        int cols, rows;
    } expected[] = {{600, 2, 1}, {300, 4, 2}, {150, 7, 4}, {75, 14, 8}, {37.5, 27, 16}, {18.75, 54, 32}};
    ASSERT_EQ(6u, engine.getLayers().size());
    for (int k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(expected[k].cell, engine.getLayers()[k]->getCellSize());
        EXPECT_EQ(expected[k].cols, engine.getLayers()[k]->getCols());
        EXPECT_EQ(expected[k].rows, engine.getLayers()[k]->getRows());
    }
}

TEST_F(PartitionLayerTest, ALevelWithoutAreaOrOfHostileSizeGivesSmallGridsThatStillWork)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double width, height;
    } cases[] = {{0, 0}, {-10, 600}, {1e12, 1}, {nan, 100}};
    for (const auto& c : cases) {
        EntityEngine engine(nullptr);
        engine.createPartionLayers(c.width, c.height);
        for (const auto& layer : engine.getLayers()) {
            EXPECT_GE(layer->getCols(), 1);
            EXPECT_LE(layer->getCols(), 512) << c.width;
            EXPECT_GE(layer->getRows(), 1);
            EXPECT_LE(layer->getRows(), 512) << c.height;
        }
        // The engine takes ownership of this entity. The calls after it have no expected result;
        // they must get through on such a grid.
        engine.addEntity(std::make_unique<Entity>(round.get(), nullptr));
        engine.update();
        engine.countTouchingPairs();
    }
}

TEST_F(PartitionLayerTest, FindsExactlyThePairsOfTestingEveryPairOnTheBenchmarkScene)
{
    goo_test::CircleScene scene(2000, 7);
    EntityEngine engine(nullptr);
    engine.createPartionLayers(goo_test::CircleScene::kWidth, goo_test::CircleScene::kHeight);
    goo_test::SceneEntities entities(scene, round.get(), engine);
    for (int frame = 1; frame <= 100; ++frame) {
        scene.step();
        // The moved circles are carried over to the entities before counting, or the engine would
        // count the previous frame.
        entities.place();
        // Ten of the hundred frames are compared, but entities change cells on the others too, so
        // an error left behind by a move can still show up later.
        if (frame % 10 == 0) {
            ASSERT_EQ(scene.countTouchingPairsBruteForce(), engine.countTouchingPairs()) << "frame " << frame;
        }
    }
}

} // namespace
