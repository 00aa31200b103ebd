/*
 * Checks how game-centre identifiers are given profile names, how the pairs are saved, and what
 * survives a damaged file. Expected and damaged contents are built byte by byte with record(),
 * while restart() deletes the singleton so that the next instance reads gctoprof.bin again from
 * the fixture's own preferences folder.
 */
#include "GameCenterProfileMapper.h"

#include "GameFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

// A record of the map file: identifier and name, each after its length in two bytes, lowest first.
std::string record(const std::string& id, const std::string& name) {
    auto field = [](const std::string& text) {
        // An identifier of 40 characters gets the length bytes 0x28 0x00.
        return std::string(1, char(text.size() & 0xff)) + char(text.size() >> 8) + text;
    };
    return field(id) + field(name);
}

class GameCenterProfileMapperTest : public ::testing::Test {
protected:
    GameCenterProfileMapperTest() : folders(320, 240) {}
    ~GameCenterProfileMapperTest() override { GameCenterProfileMapper::deleteInstance(); }

    std::string path() const { return folders.preferences() + "gctoprof.bin"; }
    // A start with the map read from its file.
    GameCenterProfileMapper* restart() {
        GameCenterProfileMapper::deleteInstance();
        return GameCenterProfileMapper::instance();
    }

    goo_test::GameFolders folders;
};

TEST_F(GameCenterProfileMapperTest, NewPlayersAreNamedAfterTheirIdentifierAndWritten) {
    GameCenterProfileMapper* map = restart();
    const std::string longId(40, 'a');
    map->addPlayerID("G:7");
    map->addPlayerID("G:7");
    // The explicit length makes a two-byte identifier of control characters; it is kept as the
    // key, but the name falls back to "Player".
    map->addPlayerID(std::string("\x01\x02", 2));
    map->addPlayerID(longId);
    // Both long identifiers cut to the same 32 letters, so the second name loses two more to make
    // room for " 2" and stays at 32.
    map->addPlayerID(longId + "b"); // the same name once cut
    map->addPlayerID("");
    // Nothing was saved explicitly, so addPlayerID writes the file itself. The repeated and the
    // empty identifier leave no record.
    EXPECT_EQ(goo_test::readFile(path()),
              record("G:7", "G:7") + record(std::string("\x01\x02", 2), "Player") +
                  record(longId, std::string(32, 'a')) + record(longId + "b", std::string(30, 'a') + " 2"));

    map = restart();
    EXPECT_EQ(map->convertPlayerIDtoProfileName("G:7"), "G:7");
    EXPECT_EQ(map->convertPlayerIDtoProfileName(longId + "b"), std::string(30, 'a') + " 2");
    EXPECT_EQ(map->convertPlayerIDtoProfileName("G:8"), "");
}

TEST_F(GameCenterProfileMapperTest, BrokenFileKeepsTheRecordsBeforeTheBreakAndIsKeptAside) {
    const std::string good = record("G:1", "One");
    struct Case {
        const char* name;
        std::string bytes;
        const char* mapped; // what G:1 maps to
    };
    // The cut record keeps 6 of its 10 bytes and ends inside the name's length. The oversized file
    // is refused whole, so even its good first record is lost.
    const Case cases[] = {
        {"a record cut short", good + record("G:2", "Two").substr(0, 6), "One"},
        {"an empty identifier", good + record("", "Two"), "One"},
        {"a name over the longest", good + record("G:2", std::string(33, 'n')), "One"},
        {"a file larger than any map", good + std::string(1024 * 1024, '\0'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy left by the previous case could otherwise hide that this one made none.
        std::remove((path() + ".bad").c_str());
        goo_test::writeFile(path(), c.bytes);
        GameCenterProfileMapper* map = restart();
        EXPECT_EQ(map->convertPlayerIDtoProfileName("G:1"), c.mapped);
        EXPECT_EQ(map->convertPlayerIDtoProfileName("G:2"), "");

        // Adding a player saves over the broken file, so by then its exact bytes must be in the
        // copy and the new file must be readable.
        map->addPlayerID("G:3");
        EXPECT_EQ(goo_test::readFile(path() + ".bad"), c.bytes);
        EXPECT_EQ(restart()->convertPlayerIDtoProfileName("G:3"), "G:3");
    }
}

} // namespace
