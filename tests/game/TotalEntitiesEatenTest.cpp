/*
 * Checks the running totals of what each player has eaten, from a level's list through the active
 * profile to eatenentities.xml and back. Meals go to the active profile alone, and the gallery
 * reads a separate copy that changes only when it is copied again. The active player is named by
 * the Profiles singleton, and the totals follow it when setActiveProfile() is called on them. The
 * tests build a totals object on a small set of kinds, feed it levels or a prepared file, and
 * compare counts by name.
 */
#include "TotalEntitiesEaten.h"

#include "EatenEntities.h"
#include "Entity.h"
#include "EntityDef.h"
#include "EntityDefs.h"
#include "GameFolders.h"
#include "ImageMaps.h"
#include "Pathnames.h"
#include "PlayContent.h"
#include "Profiles.h"
#include "ToolkitHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Four kinds: the goo and a kind with no picture are never tallied, ant and bee are.
const char* const kKinds = R"(<entitydefs>
    <entitydef name="greygoo" imagemap="gbgui"/>
    <entitydef name="ant" imagemap="gbgui" imagemapcell="1"/>
    <entitydef name="bee" imagemap="particles"/>
    <entitydef name="ghost"/>
</entitydefs>)";

class TotalEntitiesEatenTest : public ::testing::Test {
protected:
    // The singleton is dropped before and after each test, so no player made active in one test
    // carries over to the next. The kinds are parsed in the body, when the toolkit member already
    // exists.
    TotalEntitiesEatenTest() {
        Profiles::deleteInstance();
        defs = EntityDefs::fromText(kKinds);
    }
    ~TotalEntitiesEatenTest() override { Profiles::deleteInstance(); }

    std::string filePath() const {
        return ZGUI::Pathnames::instance()->getPreferences() + "eatenentities.xml";
    }

    // A level's meals: so many of each kind, by name.
    void eat(EatenEntities& list, const std::map<std::string, int>& meals) {
        for (const auto& [name, count] : meals) {
            for (int i = 0; i < count; ++i) {
                // The entity lives for one turn of the loop only, so the list has to take what it
                // needs from it during addEntity.
                Entity entity(defs->getEntityDef(name), nullptr);
                list.addEntity(&entity);
            }
        }
    }

    static std::map<std::string, int> counts(const EatenNumProfile* profile) {
        std::map<std::string, int> result;
        for (const auto& [name, item] : profile->items) {
            result[name] = item.count;
        }
        return result;
    }

    // Comes before the toolkit, whose initializer reads content.path(); members are built in the
    // order they are declared.
    goo_test::PlayContent content;
    goo_test::ToolkitHarness toolkit{1024, 768, content.path()};
    std::unique_ptr<EntityDefs> defs;
};

using Counts = std::map<std::string, int>;

TEST_F(TotalEntitiesEatenTest, ANewPlayerStartsWithEveryTalliedKindAtZero) {
    TotalEntitiesEaten totals(defs.get());
    ASSERT_NE(totals.getActiveProfile(), nullptr);
    EXPECT_EQ(totals.getActiveProfile()->name, "Player 1");
    EXPECT_EQ(counts(totals.getActiveProfile()), (Counts{{"ant", 0}, {"bee", 0}}));
    EXPECT_EQ(totals.getTotalEntitiesEaten(), 0);
    // The gallery copy carries each kind's picture.
    const EatenNumProfile* gallery = totals.getEatenNumProfile();
    EXPECT_EQ(gallery->name, "Player 1");
    EXPECT_EQ(gallery->items.at("ant").imageMap, ZGUI::ImageMaps::get("gbgui"));
    EXPECT_EQ(gallery->items.at("ant").cell, 1);

    totals.addProfile("Ann");
    EXPECT_EQ(counts(totals.getProfiles().back().get()), (Counts{{"ant", 0}, {"bee", 0}}));
}

TEST_F(TotalEntitiesEatenTest, ALevelsMealsAddUpForTalliedKindsOnly) {
    TotalEntitiesEaten totals(defs.get());
    EatenEntities level;
    // The same level is added twice below, so 3 ants become 6 and 1 bee becomes 2, a total of 8.
    // The goo and the ghosts get no entry, not even a zero.
    eat(level, {{"ant", 3}, {"bee", 1}, {"greygoo", 1}, {"ghost", 2}});
    totals.addEatenEntities(&level);
    totals.addEatenEntities(&level);
    EXPECT_EQ(counts(totals.getActiveProfile()), (Counts{{"ant", 6}, {"bee", 2}}));
    EXPECT_EQ(totals.getTotalEntitiesEaten(), 8);
    // The gallery shows the totals of when it was last copied.
    EXPECT_EQ(totals.getEatenNumProfile()->items.at("ant").count, 0);
    totals.copyActiveToGallery();
    EXPECT_EQ(totals.getEatenNumProfile()->items.at("ant").count, 6);
}

TEST_F(TotalEntitiesEatenTest, WrittenTotalsReadBackZerosIncluded) {
    {
        TotalEntitiesEaten totals(defs.get());
        EatenEntities level;
        eat(level, {{"bee", 2}});
        totals.addEatenEntities(&level);
        totals.addProfile("Ann");
        ASSERT_TRUE(totals.writeXML());
    }
    const std::string text = goo_test::readFile(filePath());
    EXPECT_NE(text.find(R"(<entity name="ant" count="0")"), std::string::npos) << text;
    EXPECT_EQ(text.find("greygoo"), std::string::npos);

    // The first object is gone by now, so these totals can come only from the file.
    TotalEntitiesEaten again(defs.get());
    ASSERT_EQ(again.getProfiles().size(), 2u);
    EXPECT_EQ(counts(again.getProfiles()[0].get()), (Counts{{"ant", 0}, {"bee", 2}}));
    EXPECT_EQ(again.getProfiles()[1]->name, "Ann");
    EXPECT_EQ(counts(again.getProfiles()[1].get()), (Counts{{"ant", 0}, {"bee", 0}}));
}

TEST_F(TotalEntitiesEatenTest, RenamingAndRemovingKeepTheActivePlayer) {
    TotalEntitiesEaten totals(defs.get());
    totals.addProfile("Ann");
    // Two players may share a name, and the rename below then changes both.
    totals.addProfile("Ann");
    totals.changePlayerName("Ann", "Bea");
    ASSERT_EQ(totals.getProfiles().size(), 3u);
    EXPECT_EQ(totals.getProfiles()[1]->name, "Bea");
    EXPECT_EQ(totals.getProfiles()[2]->name, "Bea");

    // Naming the active player in Profiles is not enough: the totals pick it up in the call that
    // follows.
    Profiles::instance()->setActiveProfile("Bea");
    totals.setActiveProfile();
    EatenEntities level;
    eat(level, {{"ant", 1}});
    totals.addEatenEntities(&level);
    // Removing a player listed before the active one leaves the same player active.
    totals.removeProfile("Player 1");
    ASSERT_NE(totals.getActiveProfile(), nullptr);
    EXPECT_EQ(totals.getActiveProfile()->name, "Bea");
    EXPECT_EQ(totals.getTotalEntitiesEaten(), 1);
    // Removing the active one leaves none active: nothing is recorded.
    totals.removeProfile("Bea");
    EXPECT_EQ(totals.getActiveProfile(), nullptr);
    totals.addEatenEntities(&level);
    EXPECT_EQ(totals.getTotalEntitiesEaten(), 0);
    // Only one of the two Beas was removed, the active one with the ant. The one left still has
    // zeros, so the last level was not credited to it either.
    EXPECT_EQ(counts(totals.getProfiles()[0].get()), (Counts{{"ant", 0}, {"bee", 0}}));
}

TEST_F(TotalEntitiesEatenTest, AnotherActivePlayerGetsAProfileOfItsOwn) {
    TotalEntitiesEaten totals(defs.get());
    // No profile has this name yet, so setActiveProfile() adds one and copies it to the gallery as
    // well.
    Profiles::instance()->setActiveProfile("Cat");
    totals.setActiveProfile();
    ASSERT_EQ(totals.getProfiles().size(), 2u);
    EXPECT_EQ(totals.getActiveProfile()->name, "Cat");
    EXPECT_EQ(totals.getEatenNumProfile()->name, "Cat");
}

TEST_F(TotalEntitiesEatenTest, ABrokenFileGivesEmptyTotalsAndIsKeptAside) {
    // The text breaks off inside an attribute. The 5 ants before the break are not kept either:
    // the totals start over with one empty profile, and the old text survives in the .bad file.
    const std::string broken = R"(<eatenentities><profile name="Player 1"><entity name="ant" count="5"/>)"
                               R"(<entity name="bee" count=)";
    goo_test::writeFile(filePath(), broken);
    TotalEntitiesEaten totals(defs.get());
    EXPECT_EQ(totals.getTotalEntitiesEaten(), 0);
    ASSERT_EQ(totals.getProfiles().size(), 1u);
    ASSERT_TRUE(totals.writeXML());
    EXPECT_EQ(goo_test::readFile(filePath() + ".bad"), broken);
}

TEST_F(TotalEntitiesEatenTest, CountsOutOfRangeAreHeldAtTheLimits) {
    goo_test::writeFile(filePath(), R"(<eatenentities><profile name="Player 1">
        <entity name="ant" count="2147483647"/><entity name="bee" count="-4"/><entity name="oldkind" count="9"/>
        </profile></eatenentities>)");
    // The count -4 is raised to 0, and a kind no longer defined keeps its 9. The sum would be
    // 2147483647 + 9, which does not fit an int, so it stays at the largest one, as does the ant
    // count when one more is eaten.
    TotalEntitiesEaten totals(defs.get());
    EXPECT_EQ(counts(totals.getActiveProfile()), (Counts{{"ant", 2147483647}, {"bee", 0}, {"oldkind", 9}}));
    EXPECT_EQ(totals.getTotalEntitiesEaten(), 2147483647);
    EatenEntities level;
    eat(level, {{"ant", 1}});
    totals.addEatenEntities(&level);
    EXPECT_EQ(totals.getActiveProfile()->items.at("ant").count, 2147483647);
}

} // namespace
