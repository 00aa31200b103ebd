/*
 * These tests check the list that counts eaten entities by kind. Each added entity either raises
 * the count of its kind or opens a new entry at the end, so an index gives the order in which
 * kinds were first eaten. An index outside the list gives a null pointer.
 */
#include "EatenEntities.h"

#include "Entity.h"
#include "EntityDef.h"
#include "TestKinds.h"
#include "ToolkitHarness.h"

#include <gtest/gtest.h>

namespace {

// The toolkit's registries that the entities reach are made here and gone afterwards.
class EatenEntitiesTest : public ::testing::Test {
protected:
    goo_test::ToolkitHarness toolkit;
};

TEST_F(EatenEntitiesTest, KindsAreCountedInFirstEatenOrder) {
    auto a = goo_test::makeKind(R"(<entitydef name="a"/>)");
    auto b = goo_test::makeKind(R"(<entitydef name="b"/>)");
    EatenEntities list;
    EXPECT_EQ(list.getEntityNumByIndex(0), nullptr);
    for (EntityDef* kind : {a.get(), a.get(), a.get(), b.get(), a.get()}) {
        // The entity lives for one pass of the loop, so the list can rely on the kind afterwards
        // but not on the entity.
        Entity entity(kind, nullptr);
        list.addEntity(&entity);
    }
    ASSERT_EQ(list.getNumEntityNums(), 2);
    EXPECT_EQ(list.getEntityNumByIndex(0)->definition, a.get());
    EXPECT_EQ(list.getEntityNumByIndex(0)->count, 4);
    EXPECT_EQ(list.getEntityNumByIndex(1)->definition, b.get());
    EXPECT_EQ(list.getEntityNumByIndex(1)->count, 1);
    EXPECT_EQ(list.getEntityNumByIndex(-1), nullptr);
    EXPECT_EQ(list.getEntityNumByIndex(2), nullptr);
    list.clear();
    EXPECT_EQ(list.getNumEntityNums(), 0);
}

TEST_F(EatenEntitiesTest, AnEntityWithoutAKindIsNotCounted) {
    EatenEntities list;
    // Without a kind there is nothing to count under, so this entity and a null one are both
    // ignored.
    Entity entity(nullptr);
    list.addEntity(&entity);
    list.addEntity(nullptr);
    EXPECT_EQ(list.getNumEntityNums(), 0);
}

} // namespace
