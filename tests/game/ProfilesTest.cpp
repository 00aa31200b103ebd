/*
 * Checks the list of players: adding, renaming and removing them, who is active afterwards, and
 * how the list comes back from profiles.xml. The fixture's load() discards the current instance,
 * may put a file in place and makes a new one, so each call acts as another start on the same
 * folder. Pointers obtained before a load() are no longer valid after it.
 */
#include "Profiles.h"
#include "GameFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class ProfilesTest : public ::testing::Test {
protected:
    ProfilesTest() : folders(320, 240) {}
    ~ProfilesTest() override { Profiles::deleteInstance(); }

    std::string path() const { return folders.preferences() + "profiles.xml"; }
    // A first start with that profiles file (none for an empty text).
    Profiles* load(const std::string& xml) {
        // Otherwise instance() would return the existing object and the file would not be read.
        Profiles::deleteInstance();
        // An empty text leaves a file that is already there untouched; the read-back test needs
        // this to load what it has just written.
        if (!xml.empty()) {
            goo_test::writeFile(path(), xml);
        }
        return Profiles::instance();
    }

    goo_test::GameFolders folders;
};

TEST_F(ProfilesTest, WithoutAFileTheDefaultPlayerIsActive) {
    Profiles* profiles = load("");
    EXPECT_EQ(profiles->getActiveProfile(), "Player 1");
    EXPECT_EQ(profiles->getProfiles(), Names{"Player 1"});
}

TEST_F(ProfilesTest, AddRenameAndRemoveKeepTheActivePlayer) {
    Profiles* profiles = load("");
    EXPECT_TRUE(profiles->addProfile("Ann"));
    EXPECT_TRUE(profiles->addProfile("Bob"));
    EXPECT_FALSE(profiles->addProfile("Bob"));
    EXPECT_FALSE(profiles->addProfile(""));
    EXPECT_TRUE(profiles->addProfile("bob")); // names are case-sensitive
    profiles->setActiveProfile("Bob");

    // Bob moves from index 2 to index 1 here, so the active player must follow the name and not
    // the old position.
    profiles->removeProfile("Ann"); // before the active one in the list
    EXPECT_EQ(profiles->getActiveProfile(), "Bob");
    EXPECT_EQ(profiles->getProfiles(), (Names{"Player 1", "Bob", "bob"}));

    profiles->changePlayerName("Bob", "Robert");
    EXPECT_EQ(profiles->getActiveProfile(), "Robert");
    EXPECT_TRUE(profiles->profileExists("Robert"));
    EXPECT_FALSE(profiles->profileExists("Bob"));
    profiles->changePlayerName("Player 1", "Zed"); // another player: the active one stays
    EXPECT_EQ(profiles->getActiveProfile(), "Robert");

    profiles->removeProfile("bob"); // after it
    EXPECT_EQ(profiles->getActiveProfile(), "Robert");
    profiles->removeProfile("Robert");
    // Removing the active player selects no successor, although Zed is still listed.
    EXPECT_FALSE(profiles->hasActiveProfile());
    EXPECT_EQ(profiles->getProfiles(), Names{"Zed"});
}

TEST_F(ProfilesTest, TheFileReadsBackAsItWasWritten) {
    Profiles* profiles = load("");
    // These characters have a meaning in XML and must be escaped to come back unchanged.
    profiles->addProfile("Ann <&> \"Q\"");
    profiles->addProfile("Bob");
    profiles->setActiveProfile("Bob");
    ASSERT_TRUE(profiles->writeXML());
    const std::string written = goo_test::readFile(path());
    EXPECT_NE(written.find("<profiles active=\"Bob\">"), std::string::npos) << written;
    EXPECT_NE(written.find("<profile name=\"Player 1\" />"), std::string::npos) << written;

    profiles = load("");
    EXPECT_EQ(profiles->getActiveProfile(), "Bob");
    EXPECT_EQ(profiles->getProfiles(), (Names{"Player 1", "Ann <&> \"Q\"", "Bob"}));
}

TEST_F(ProfilesTest, ADamagedFileGivesEachPlayerOnceAndAListedActivePlayer) {
    // Cy is active but not listed, so he is added at the end, while the nameless entry and the
    // second Ann are dropped. An empty active name or a foreign root gives Player 1. The text that
    // breaks off still yields Ann.
    struct Case {
        const char* xml;
        const char* active;
        Names names;
    } cases[] = {
        {R"(<profiles active="Cy"><profile name="Ann"/><profile/><profile name="Ann"/></profiles>)",
         "Cy",
         {"Ann", "Cy"}},
        {R"(<profiles active=""><profile name="Ann"/></profiles>)", "Player 1", {"Ann", "Player 1"}},
        {R"(<other active="Ann"/>)", "Player 1", {"Player 1"}},
        {"<profiles active=\"Ann\"><profile name=", "Ann", {"Ann"}},
    };
    for (const Case& c : cases) {
        Profiles* profiles = load(c.xml);
        EXPECT_EQ(profiles->getActiveProfile(), c.active) << c.xml;
        EXPECT_EQ(profiles->getProfiles(), c.names) << c.xml;
    }
}

} // namespace
