/*
 * Reads single reaction elements and checks the target name, condition and effect they give.
 * Reading stores the target as a name, and a second step looks it up among the kinds of a
 * catalogue. The last tests cover the tables that turn words into codes and the area comparison
 * those codes select.
 */
#include "Condition.h"
#include "EntityDef.h"
#include "EntityDefs.h"
#include "Reaction.h"
#include "XmlDocument.h"
#include "XmlElement.h"

#include <gtest/gtest.h>

namespace {

// The document ends with this function, so tests look at a reaction that has outlived the XML it
// came from.
Reaction readReaction(const std::string& xml)
{
    ZGUI::XmlDocument document;
    document.loadString(xml);
    Reaction reaction;
    reaction.readXML(document.getRoot());
    return reaction;
}

TEST(ReactionTest, ReadsTargetConditionAndEffect)
{
    const Reaction reaction = readReaction(R"(<reaction entitydef="ant" condition="smaller" effect="eat"/>)");
    EXPECT_EQ("ant", reaction.getEntityDefName());
    // The kind stays null until setEntityDefFromString is called with a catalogue.
    EXPECT_EQ(nullptr, reaction.getEntityDef());
    EXPECT_EQ(Condition::Smaller, reaction.getCondition());
    EXPECT_EQ(Reaction::Eat, reaction.getEffect());
}

TEST(ReactionTest, MissingConditionAppliesAlwaysAndMissingEffectDoesNothing)
{
    const Reaction reaction = readReaction("<reaction/>");
    EXPECT_EQ("", reaction.getEntityDefName());
    EXPECT_EQ(Condition::All, reaction.getCondition());
    EXPECT_EQ(Reaction::Nothing, reaction.getEffect());
}

TEST(ReactionTest, TargetsResolveToKindsOfTheCatalogueOnly)
{
    auto defs = EntityDefs::fromText(R"(<entitydefs><entitydef name="ant"/><entitydef name="bee"/></entitydefs>)");
    // The expected pointers come from the same catalogue, so the very same object must be found.
    // The word default, an empty name and an unknown name all resolve to null.
    const struct { const char* name; EntityDef* target; } cases[] = {
        {"ant", defs->getEntityDef("ant")}, {"default", nullptr}, {"", nullptr}, {"wasp", nullptr}};
    for (const auto& c : cases) {
        Reaction reaction = readReaction(std::string("<reaction entitydef=\"") + c.name + "\"/>");
        reaction.setEntityDefFromString(defs.get());
        EXPECT_EQ(c.target, reaction.getEntityDef()) << c.name;
    }
}

TEST(ReactionTest, EffectTextsAreExactLowerCase)
{
    // Matching is case sensitive, so Eat with a capital is unknown, and unknown words mean Nothing
    // rather than an error.
    const struct { const char* text; int effect; } cases[] = {
        {"eat", Reaction::Eat}, {"bounce", Reaction::Bounce}, {"slide", Reaction::Slide},
        {"damage", Reaction::Damage}, {"destroyself", Reaction::DestroySelf},
        {"damagedestroyself", Reaction::DamageDestroySelf}, {"Eat", Reaction::Nothing},
        {"", Reaction::Nothing}, {"explode", Reaction::Nothing}};
    for (const auto& c : cases)
        EXPECT_EQ(c.effect, Reaction::stringToIntEffect(c.text)) << c.text;
}

TEST(ConditionTest, ComparesTheOtherAreaWithOwn)
{
    // Each condition over other smaller, equal and larger than self (area 10).
    const struct { const char* text; bool smaller, equal, larger; } cases[] = {
        {"all", true, true, true},           {"smaller", true, false, false},
        {"smallerequal", true, true, false}, {"larger", false, false, true},
        {"largerequal", false, true, true},  {"bigger", false, false, false}};
    for (const auto& c : cases) {
        // An unknown word such as bigger gets a code that none of the three areas meets. That
        // differs from a missing condition, which reads as All.
        const int code = Condition::stringToIntCondition(c.text);
        // Own area comes first and the other's second: 10 against 9 asks whether a smaller other
        // meets the condition. Swapping them would exchange smaller and larger.
        EXPECT_EQ(c.smaller, Condition::conditionMet(code, 10, 9)) << c.text;
        EXPECT_EQ(c.equal, Condition::conditionMet(code, 10, 10)) << c.text;
        EXPECT_EQ(c.larger, Condition::conditionMet(code, 10, 11)) << c.text;
    }
}

} // namespace
