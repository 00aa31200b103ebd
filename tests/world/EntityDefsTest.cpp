/*
 * Checks how entity kinds are read from XML, with their shapes, attributes and reactions, and how
 * edited shapes are written back to the file. Most tests parse a short text and look a kind up by
 * name. The others go through the content folders that the fixture sets up. Some results depend on
 * the whole list and not on one element: references between kinds are resolved after reading, and
 * the goo's reactions change a flag on the kinds they name.
 */
#include "EntityDefs.h"

#include "AARect.h"
#include "Circle.h"
#include "EntityDef.h"
#include "GameFolders.h"
#include "Pathnames.h"
#include "Reaction.h"
#include "RotRect.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

namespace {

class EntityDefsTest : public ::testing::Test {
protected:
    EntityDefsTest() : folders(800, 600) {}

    // The definitions own their kinds, so a test has to keep the returned pointer for as long as
    // it uses a kind, shape or reaction from it.
    std::unique_ptr<EntityDefs> read(const std::string& kinds) {
        return EntityDefs::fromText("<entitydefs>" + kinds + "</entitydefs>");
    }

    goo_test::GameFolders folders;
};

// A given attribute replaces its own default and leaves the others alone: the circle has posy 2
// but keeps x 0 and radius 0.5.
TEST_F(EntityDefsTest, ShapesTakeTheirDefaultsAndARectangleSitsAtOneOne) {
    auto defs = read(R"(<entitydef name="k"><intersectionshapes>
        <aarect /><circle posy="2" /><rotrect angle="30" /><triangle /></intersectionshapes></entitydef>)");
    const auto& shapes = defs->getEntityDef("k")->getShapes();
    // Four elements are listed, and the triangle is skipped as unknown without disturbing the
    // order of the rest.
    ASSERT_EQ(shapes.size(), 3u);
    auto* rect = static_cast<ZGUI::AARect*>(shapes[0].get());
    ASSERT_EQ(rect->getShapeType(), ZGUI::Shape::TYPE_AARECT);
    EXPECT_DOUBLE_EQ(rect->getLocalPos().getX(), 1);
    EXPECT_DOUBLE_EQ(rect->getLocalPos().getY(), 1);
    EXPECT_DOUBLE_EQ(rect->getLocalX1(), -0.5);
    EXPECT_DOUBLE_EQ(rect->getLocalY2(), 0.5);
    auto* circle = static_cast<ZGUI::Circle*>(shapes[1].get());
    ASSERT_EQ(circle->getShapeType(), ZGUI::Shape::TYPE_CIRCLE);
    EXPECT_DOUBLE_EQ(circle->getLocalPos().getX(), 0);
    EXPECT_DOUBLE_EQ(circle->getLocalPos().getY(), 2);
    EXPECT_DOUBLE_EQ(circle->getLocalRadius(), 0.5);
    auto* turned = static_cast<ZGUI::RotRect*>(shapes[2].get());
    ASSERT_EQ(turned->getShapeType(), ZGUI::Shape::TYPE_ROTRECT);
    EXPECT_DOUBLE_EQ(turned->getWidth(), 1);
    EXPECT_DOUBLE_EQ(turned->getLocalAngle(), 30);
}

// A life length exists only where the attribute is given, so a separate flag tells "none" from a
// number. A value of 0 that was written, as for effecta, is kept and not taken for a missing one.
TEST_F(EntityDefsTest, AttributesKeepTheirDefaultsUnlessGivenAndBadRatiosAreRefused) {
    auto defs = read(R"(<entitydef name="plain" />
        <entitydef name="given" aspectratio="2.5" areacoverage="0.25" lifelength="3" reactshape="rect"
            directedtravel="true" drawfloat="false" maxangularvel="90" imagemapcell="4" r="0.5" effecta="0" />
        <entitydef name="bad" aspectratio="0" areacoverage="-2" turnradius="0" reactshape="blob" />
        <entitydef aspectratio="3" />)");
    EXPECT_EQ(defs->getEntityDefs().size(), 3u); // the one without a name is skipped
    const EntityDef* plain = defs->getEntityDef("plain");
    EXPECT_DOUBLE_EQ(plain->getAspectRatio(), 1);
    EXPECT_FALSE(plain->getHasLifeLength());
    EXPECT_TRUE(plain->getDrawFloat());
    EXPECT_TRUE(plain->getGooCanEat());
    EXPECT_DOUBLE_EQ(plain->getMaxAngularVel(), 360);
    EXPECT_EQ(plain->getImageMap(), nullptr);
    const EntityDef* given = defs->getEntityDef("given");
    EXPECT_DOUBLE_EQ(given->getAspectRatio(), 2.5);
    EXPECT_DOUBLE_EQ(given->getAreaCoverage(), 0.25);
    EXPECT_TRUE(given->getHasLifeLength());
    EXPECT_DOUBLE_EQ(given->getLifeLength(), 3);
    // The word rect reads as 1. An unknown word such as blob, checked below, falls back to 0.
    EXPECT_EQ(given->getReactShape(), 1);
    EXPECT_TRUE(given->getDirectedTravel());
    EXPECT_FALSE(given->getDrawFloat());
    EXPECT_DOUBLE_EQ(given->getMaxAngularVel(), 90);
    EXPECT_EQ(given->getImageMapCell(), 4);
    EXPECT_DOUBLE_EQ(given->getR(), 0.5);
    EXPECT_DOUBLE_EQ(given->getEffectA(), 0);
    // Zero and negative values are not accepted for these ratios or the turn radius, and each
    // stays at 1.
    const EntityDef* bad = defs->getEntityDef("bad");
    EXPECT_DOUBLE_EQ(bad->getAspectRatio(), 1);
    EXPECT_DOUBLE_EQ(bad->getAreaCoverage(), 1);
    EXPECT_DOUBLE_EQ(bad->getTurnRadius(), 1);
    EXPECT_EQ(bad->getReactShape(), 0);
}

TEST_F(EntityDefsTest, ALaterKindOfTheSameNameWins) {
    auto defs = read(R"(<entitydef name="fish" aspectratio="2" /><entitydef name="fish" aspectratio="3" />)");
    // The later kind takes the place of the earlier one under the same name, so the list does not
    // grow.
    EXPECT_EQ(defs->getEntityDefs().size(), 1u);
    EXPECT_DOUBLE_EQ(defs->getEntityDef("fish")->getAspectRatio(), 3);
    EXPECT_EQ(defs->getEntityDef("shark"), nullptr);
}

// Kind a refers to z before z has been read, so names can be matched to kinds only once the whole
// list is in.
TEST_F(EntityDefsTest, ReactionsFindKindsReadAfterThem) {
    auto defs = read(R"(<entitydef name="a">
            <reaction entitydef="z" condition="smaller" effect="eat" />
            <reaction entitydef="default" effect="bounce" />
            <reaction entitydef="nobody" effect="slide" />
        </entitydef><entitydef name="z" />)");
    const auto& reactions = defs->getEntityDef("a")->getReactions();
    ASSERT_EQ(reactions.size(), 3u);
    EXPECT_EQ(reactions[0]->getEntityDef(), defs->getEntityDef("z"));
    EXPECT_EQ(reactions[0]->getEffect(), Reaction::Eat);
    // The word default and a name that matches no kind both end as a null definition, so the
    // pointer cannot tell them apart. The reaction itself is kept in either case.
    EXPECT_EQ(reactions[1]->getEntityDef(), nullptr);
    EXPECT_EQ(reactions[2]->getEntityDef(), nullptr);
    EXPECT_EQ(reactions[2]->getEffect(), Reaction::Slide);
}

// A kind becomes uneatable when greygoo has a reaction that names it, applies to smaller things
// and does something other than eat. The default reaction bounces off everything and still leaves
// fish, wall and greygoo eatable.
TEST_F(EntityDefsTest, TheGoosRulesOtherThanEatingMakeAKindUneatable) {
    const std::string kinds = R"(<entitydef name="rock" /><entitydef name="fish" /><entitydef name="wall" />
        <entitydef name="thorn" /><entitydef name="mine" />)";
    auto defs = read(kinds + R"(<entitydef name="greygoo">
        <reaction entitydef="rock" condition="all" effect="bounce" />
        <reaction entitydef="fish" condition="smaller" effect="eat" />
        <reaction entitydef="wall" condition="larger" effect="slide" />
        <reaction entitydef="thorn" condition="smallerequal" effect="damage" />
        <reaction entitydef="default" condition="all" effect="bounce" />
        <reaction entitydef="mine" condition="smaller" />
        </entitydef>)");
    EXPECT_FALSE(defs->getEntityDef("rock")->getGooCanEat());
    EXPECT_TRUE(defs->getEntityDef("fish")->getGooCanEat());
    EXPECT_TRUE(defs->getEntityDef("wall")->getGooCanEat()); // only for larger goos
    EXPECT_FALSE(defs->getEntityDef("thorn")->getGooCanEat());
    EXPECT_FALSE(defs->getEntityDef("mine")->getGooCanEat()); // a missing effect does nothing
    EXPECT_TRUE(defs->getEntityDef("greygoo")->getGooCanEat());

    // The rules count under the exact name greygoo. The same kind of reaction on a kind named goo
    // changes nothing.
    auto gooless = read(kinds + R"(<entitydef name="goo"><reaction entitydef="rock" effect="bounce" /></entitydef>)");
    EXPECT_TRUE(gooless->getEntityDef("rock")->getGooCanEat());
}

// Several names may share one type, as the three galaxy names do with 2. Other text, including a
// different case, gives 0.
TEST(EntityDefTypes, CustomTypesComeFromExactNames) {
    struct Case {
        const char* name;
        int type;
    } cases[] = {{"energy1", 1},      {"energy2", 1}, {"galaxygroup", 2}, {"supercluster", 2},
                 {"galaxycluster", 2}, {"policecar", 3}, {"clay", 4},       {"Clay", 0},
                 {"energy", 0},        {"", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(EntityDef::determineCustomType(c.name), c.type) << c.name;
    }
}

TEST_F(EntityDefsTest, WritingShapesKeepsTheRestOfTheFileAndDropsAxisAlignedRectangles) {
    // The source goes into the folder for the specific version, from which the default constructor
    // reads it. The written result is looked for in the graphics folder further down.
    const std::string in = ZGUI::Pathnames::instance()->getSpecificVersion() + "entitydefs.xml";
    goo_test::writeFile(in, R"(<entitydefs><note text="kept" />
        <entitydef name="a" aspectratio="2"><reaction entitydef="b" effect="eat" />
            <intersectionshapes><circle posx="0.25" radius="0.4" /><aarect /><rotrect width="2" angle="45" />
            </intersectionshapes></entitydef>
        <entitydef name="b" /></entitydefs>)");
    EntityDefs defs;
    // Stops here if the source was not read, since the text checks below would then fail for the
    // wrong reason.
    ASSERT_EQ(defs.getEntityDefs().size(), 2u);
    ASSERT_TRUE(defs.writeXML("entitydefs.xml"));

    auto written = std::make_unique<ZGUI::XmlDocument>();
    written->loadFile(ZGUI::Pathnames::instance()->getGraphics() + "entitydefs.xml");
    const std::string text = written->toString();
    EXPECT_NE(text.find(R"(<note text="kept" />)"), std::string::npos);
    EXPECT_NE(text.find(R"(<reaction entitydef="b" effect="eat" />)"), std::string::npos);
    // Values left out of the source are written in full: posy was not given and appears as 0, with
    // six decimals like the rest.
    EXPECT_NE(text.find(R"(<circle posx="0.250000" posy="0.000000" radius="0.400000" />)"), std::string::npos);
    EXPECT_NE(text.find(R"(<rotrect posx="0.000000" posy="0.000000" width="2.000000" height="1.000000" angle="45.000000" />)"),
              std::string::npos);
    // The axis-aligned rectangle was read as a shape but is not written, so saving loses it.
    EXPECT_EQ(text.find("aarect"), std::string::npos);
    // A kind without shapes gets an empty list.
    const size_t b = text.find(R"(<entitydef name="b">)");
    ASSERT_NE(b, std::string::npos);
    // The search starts at kind b, so an empty list elsewhere earlier in the file could not
    // satisfy it.
    EXPECT_NE(text.find("<intersectionshapes />", b), std::string::npos) << text;
}

// A missing file is not an error for the constructor. It leaves an empty list.
TEST_F(EntityDefsTest, AFileThatDoesNotLoadLeavesNoKinds) {
    EntityDefs defs; // nothing in the folders
    EXPECT_TRUE(defs.getEntityDefs().empty());
}

} // namespace
