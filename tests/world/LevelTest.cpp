/*
 * Writes short level documents into a content folder, has Level parse them by file name and checks
 * the fields that come out. The plain fixture passes null engines, so its tests see the record
 * alone; the derived fixture passes real tile and entity engines, so reading also makes emitters
 * and tile layers. The writing tests go the other way: they save the record under a second name,
 * parse the copy and compare it with what was read.
 */
#include "Level.h"

#include "ControllerTypes.h"
#include "EntityDefs.h"
#include "EntityEmitter.h"
#include "EntityEngine.h"
#include "TileEngine.h"
#include "TileLayer.h"
#include "Window.h"

#include "ControllerTypes.h"
#include "EntityDefs.h"
#include "EntityEmitter.h"
#include "EntityEngine.h"
#include "TileEngine.h"
#include "TileLayer.h"
#include "Window.h"

#include "PlayContent.h"
#include "ToolkitHarness.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

#include <fstream>

#include <fstream>

#include <string>
#include <vector>

namespace {

// Level files of our own read through the levels folder, with no engines behind the record.
class LevelTest : public ::testing::Test {
protected:
    // The text goes to the same file name on each call, and the new record replaces the previous
    // one. A reference from an earlier call therefore dangles after the next call, so finish with
    // one result before reading another.
    Level& read(const std::string& xml) {
        content.writeLevel("test.xml", xml);
        level = std::make_unique<Level>(nullptr, nullptr, nullptr, nullptr, 0, &emitters);
        level->readXML("test.xml");
        return *level;
    }

    // Declaration order matters here. The toolkit is built from the content path, so content comes
    // first, and the record is given the address of the emitter list, so the list is declared
    // before it and destroyed after it.
    goo_test::PlayContent content;
    goo_test::ToolkitHarness toolkit{1024, 768, content.path()};
    EmitterList emitters;
    std::unique_ptr<Level> level;
};

// The file name also stays empty, so it is taken over only from a file that loaded. A goo area of
// 250 and time attack switched on are the defaults a level starts from.
TEST_F(LevelTest, AMissingFileKeepsEveryDefault) {
    Level record(nullptr, nullptr, nullptr, nullptr, 1, &emitters);
    record.readXML("nosuchlevel.xml");
    EXPECT_EQ(record.fileName, "");
    EXPECT_EQ(record.width, 0);
    EXPECT_EQ(record.height, 0);
    EXPECT_EQ(record.gooArea, 250);
    EXPECT_EQ(record.displayName, "No Name");
    EXPECT_TRUE(record.timeAttack);
    EXPECT_FALSE(record.victoryBySize);
}

TEST_F(LevelTest, RootAttributesAndTheGooAreRead) {
    // The root element may have any name; its attributes are what count. The two goo elements
    // check that repeated elements are applied in document order.
    const Level& l = read(R"(<anyroot width="800" height="600" growthrate="0.25" victorysize="5000"
        numspecialentities="3" unitmultiplier="2.5" area="park" levelnum="7" redcatonly="true">
        <goo x="10" y="-20" area="400" shadowx="0" shadowy="0"/><goo x="30"/></anyroot>)");
    EXPECT_EQ(l.fileName, "test.xml");
    // The level is centred on the origin, so each border is half a side away: a width of 800 gives
    // -400 to 400 and a height of 600 gives -300 to 300, with the top on the negative side.
    EXPECT_EQ(l.left, -400);
    EXPECT_EQ(l.right, 400);
    EXPECT_EQ(l.top, -300);
    EXPECT_EQ(l.bottom, 300);
    EXPECT_DOUBLE_EQ(l.growthRate, 0.25);
    EXPECT_TRUE(l.victoryBySize);
    EXPECT_EQ(l.victorySize, 5000);
    EXPECT_TRUE(l.victoryBySpecialEntities);
    EXPECT_EQ(l.specialEntityNum, 3);
    EXPECT_DOUBLE_EQ(l.unitMultiplier, 2.5);
    EXPECT_TRUE(l.redCatOnly);
    // The name is built from the area's display word and the level number, park and 7 here.
    EXPECT_EQ(l.displayName, "Park 7");
    // A later goo overwrites only what it names.
    EXPECT_EQ(l.gooX, 30);
    // The second goo names x alone, so y and area still hold the first goo's -20 and 400.
    EXPECT_EQ(l.gooY, -20);
    EXPECT_EQ(l.gooArea, 400);
    EXPECT_EQ(l.gooShadowX, 0);
}

TEST_F(LevelTest, VictoryRulesFollowTheirAttributes) {
    struct Case {
        const char* root;
        bool bySize, bySpecial, byEverything;
    };
    // A size or count switches its rule on when it is above zero: 0.5 is enough, so the size is
    // not cut to a whole number first, while 0 and -3 leave the rule off. Eating everything needs
    // its own attribute and does not follow from the other two being off.
    const Case cases[] = {
        {R"(<level victorysize="0" numspecialentities="0"/>)", false, false, false},
        {R"(<level victorysize="0" numspecialentities="0" victoryeateverything="true"/>)", false, false,
         true},
        {R"(<level victorysize="0.5"/>)", true, false, false},
        {R"(<level numspecialentities="1"/>)", false, true, false},
        {R"(<level victorysize="-3" numspecialentities="-1"/>)", false, false, false},
    };
    for (const Case& c : cases) {
        // The cases share the same expectation lines, so the trace is what tells which root
        // element failed.
        SCOPED_TRACE(c.root);
        const Level& l = read(c.root);
        EXPECT_EQ(l.victoryBySize, c.bySize);
        EXPECT_EQ(l.victoryBySpecialEntities, c.bySpecial);
        EXPECT_EQ(l.victoryByEatingEverything, c.byEverything);
    }
}

TEST_F(LevelTest, EndAndComicElementsGivePages) {
    // The two end elements go with two end pages, and creditsonly on the second one sets the flag
    // for the whole level. Start pages are gathered over both comic elements in document order,
    // whatever the page elements are called.
    const Level& l = read(R"(<level><end/><end creditsonly="true"/>
        <comic><page chunkedfilename="c1" textoverlayfilename="t1.xml"/><anything chunkedfilename="c2"/></comic>
        <comic><third/></comic></level>)");
    EXPECT_TRUE(l.hasEnd);
    EXPECT_TRUE(l.creditsOnly);
    ASSERT_EQ(l.endComic.size(), 2u);
    for (const ComicFrame& page : l.endComic) {
        EXPECT_EQ(page.chunkedFileName, "comic10");
        EXPECT_EQ(page.textOverlayFileName, "comic10textoverlay.xml");
    }
    // The size is asserted before indexing, since a short vector would make the accesses below
    // undefined. The third page has no attributes and still counts, with empty names.
    ASSERT_EQ(l.startComic.size(), 3u);
    EXPECT_TRUE(l.hasInitialComic());
    EXPECT_EQ(l.startComic[0].chunkedFileName, "c1");
    EXPECT_EQ(l.startComic[0].textOverlayFileName, "t1.xml");
    EXPECT_EQ(l.startComic[1].chunkedFileName, "c2");
    EXPECT_EQ(l.startComic[1].textOverlayFileName, "");
    EXPECT_EQ(l.startComic[2].chunkedFileName, "");
}

TEST_F(LevelTest, TheTipTakesItsTextsFromTheStringTable) {
    // Title and text are keys that get looked up, so continue becomes Continue, while the image
    // name is kept as written.
    const Level& l = read(R"(<level><tip title="continue" text="tipcontinuetip" image="tiptap"/></level>)");
    EXPECT_TRUE(l.hasTip);
    EXPECT_EQ(l.tipTitle, "Continue");
    EXPECT_EQ(l.tipText, "Back to the game");
    EXPECT_EQ(l.tipImage, "tiptap");
    // This call replaces the record that l refers to, so it has to stay after the last use of l.
    EXPECT_FALSE(read("<level/>").hasTip);
}

TEST_F(LevelTest, TheDisplayNameWithoutAnAreaIsTheLevelNameText) {
    // With no area word to use, the name falls back to the word Level and the number.
    EXPECT_EQ(read(R"(<level levelnum="4"/>)").displayName, "Level 4");
}

TEST_F(LevelTest, TheSmallerCheckWithoutRandomEmittersHasTheCeilingThreshold) {
    // With the check on and no random emitter to lower it, the threshold stays at 100000. Without
    // the attribute it is 0.
    EXPECT_EQ(read(R"(<level smallerentitycheck="true"/>)").smallerCheckThreshold, 100000);
    EXPECT_EQ(read(R"(<level/>)").smallerCheckThreshold, 0);
}

TEST_F(LevelTest, WritingKeepsTheRestOfTheDocument) {
    // The document holds things this record cannot turn into objects, such as an emitter of an
    // unknown type and tile layers with no tile engine. They must survive saving all the same.
    const std::string original = R"(<level width="100" height="50" area="sky"><goo x="1"/>
        <tip text="t"/><emitter type="unknown" entity="ant"/><tilelayers/><end/></level>)";
    read(original);
    level->writeXML("copy.xml");
    ZGUI::XmlDocument copy;
    copy.loadFile(content.path() + "host_assets/levels_full/copy.xml");
    ZGUI::XmlDocument expected;
    expected.loadString(original);
    // Both sides are parsed documents printed by the same function, so the comparison is not one
    // of raw file bytes.
    EXPECT_EQ(copy.toString(), expected.toString());
}

TEST_F(LevelTest, ALevelThatDidNotLoadWritesNothing) {
    Level record(nullptr, nullptr, nullptr, nullptr, 0, &emitters);
    record.readXML("nosuchlevel.xml");
    record.writeXML("copy.xml");
    // A stream on a file that does not exist fails to open and is not good, which shows that no
    // copy was made.
    EXPECT_FALSE(std::ifstream(content.path() + "host_assets/levels_full/copy.xml").good());
}

// The same level read into real engines: the emitters and tile layers are made while reading.
class LevelWithEnginesTest : public LevelTest {
protected:
    // The kinds file is written before EntityDefs is made, so that the crumb named by the emitters
    // can be found when the level is read.
    Level& readWithEngines(const std::string& xml) {
        content.writeLevel("test.xml", xml);
        content.write("host_assets/graphics/full/entitydefs.xml",
                      R"(<entitydefs><entitydef name="crumb" imagemap="particles"/></entitydefs>)");
        defs = std::make_unique<EntityDefs>();
        level = std::make_unique<Level>(&tiles, &engine, defs.get(), &types, 0, &emitters);
        level->readXML("test.xml");
        return *level;
    }

    // The window comes first because both engines are constructed with its address.
    ZGUI::Window screen;
    TileEngine tiles{&screen};
    EntityEngine engine{&screen};
    ControllerTypes types;
    std::unique_ptr<EntityDefs> defs;
};

TEST_F(LevelWithEnginesTest, RandomEmittersLowerTheSmallerCheckThreshold) {
    const Level& l = readWithEngines(R"(<level width="1000" height="1000" smallerentitycheck="true">
        <emitter type="spot" entitydef="crumb" minarea="20" maxarea="30"/>
        <emitter type="side" entitydef="crumb" minarea="700" maxarea="800"><randomemit rate="1"/></emitter>
        <emitter type="side" entitydef="crumb" minarea="300" maxarea="400"><randomemit rate="1"/></emitter>
        <emitter type="sky" entitydef="crumb"/></level>)");
    // Four emitter elements give three emitters, as the type sky is not known and is skipped.
    EXPECT_EQ(emitters.size(), 3u);
    // The threshold is the lowest minarea among the emitters with a randomemit child: from 100000
    // down to 700, then to 300. The spot emitter's 20 has no such child and does not count.
    EXPECT_EQ(l.smallerCheckThreshold, 300);
    EXPECT_FALSE(engine.getLayers().empty());
}

TEST_F(LevelWithEnginesTest, TheTileLayersAreWrittenBackIntoTheKeptDocument) {
    readWithEngines(R"(<level width="64" height="32" victorysize="9"><goo x="3"/>
        <tilelayers><tilelayer tileswide="2" tileshigh="1" tilewidth="32" tileheight="32">
        <tile name="null"/><tile name="null"/></tilelayer></tilelayers>
        <emitter type="spot" entitydef="crumb" posx="5"/><end/></level>)");
    ASSERT_EQ(tiles.getNumLayers(), 1);
    // The layer is widened from 2 to 3 tiles after reading, so finding 3 in the copy proves that
    // the live layer was written and not the text that was read.
    tiles.getTileLayer(0)->setTilesWideHigh(3, 1);
    level->writeXML("copy.xml");

    ZGUI::XmlDocument copy;
    copy.loadFile(content.path() + "host_assets/levels_full/copy.xml");
    ZGUI::XmlElement root = copy.getRoot();
    EXPECT_EQ(root.getName(), "level");
    int tilesWide = 0;
    ZGUI::XmlElement layers = root.firstChild("tilelayers");
    layers.firstChild("tilelayer").queryIntAttribute("tileswide", tilesWide);
    EXPECT_EQ(tilesWide, 3);
    double victorySize = 0;
    root.queryDoubleAttribute("victorysize", victorySize);
    EXPECT_EQ(victorySize, 9);
    // Every other element is as it was, in its place.
    std::vector<std::string> names;
    // Iteration keeps its position inside the element, so it is reset first; an invalid element
    // marks the end.
    root.resetIterateChildren();
    for (ZGUI::XmlElement child = root.iterateChildren(); child.isValid(); child = root.iterateChildren()) {
        names.push_back(child.getName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"goo", "tilelayers", "emitter", "end"}));
    double posX = 0;
    root.firstChild("emitter").queryDoubleAttribute("posx", posX);
    EXPECT_EQ(posX, 5);
}

// A known area word maps to its display text, which may be two words, and an unknown one gives an
// empty string. The time attack name is the level name with ta added.
TEST(LevelNames, AreaWordsAndTimeAttackNames) {
    EXPECT_EQ(Level::getAreaDisplayType("picnictable"), "Picnic Table");
    EXPECT_EQ(Level::getAreaDisplayType("cosmos"), "Cosmos");
    EXPECT_EQ(Level::getAreaDisplayType("moon"), "");
    EXPECT_EQ(Level::getTimeAttackName("amoeba"), "amoebata");
}

} // namespace
