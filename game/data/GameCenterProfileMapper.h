#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// The platform-player profile map: which local player profile each signed-in player of the
// platform's player service plays as, kept in gctoprof.bin in the preferences folder (record
// layout in content/README.md). Nothing signs in on this platform; the sign-in callbacks use it.
class GameCenterProfileMapper {
public:
    // The map, read on first use; a missing file gives an empty map, a broken one the records
    // before the break (the file is kept as gctoprof.bin.bad when next written).
    static GameCenterProfileMapper* instance();
    static void deleteInstance();

    // Maps a player who has no profile yet to one named after the identifier (its printable
    // characters, at most kMaxNameBytes; a number is added when another player has that name) and
    // writes the file. Nothing for a player already mapped or an empty identifier.
    void addPlayerID(const std::string& playerID);
    // The profile name the player is mapped to; empty when none.
    std::string convertPlayerIDtoProfileName(const std::string& playerID) const;

    // Longest identifier and profile name a record holds, in bytes; longer identifiers are not
    // mapped.
    static const size_t kMaxIdBytes = 1024;
    static const size_t kMaxNameBytes = 32;

private:
    GameCenterProfileMapper();
    GameCenterProfileMapper(const GameCenterProfileMapper&) = delete;
    GameCenterProfileMapper& operator=(const GameCenterProfileMapper&) = delete;

    void readFile();
    bool writeFile() const;
    std::string freeNameFor(const std::string& playerID) const;
    void add(const std::string& playerID, const std::string& name);

    static GameCenterProfileMapper* pinstance_;
    std::string path_;
    std::vector<std::pair<std::string, std::string>> players_; // identifier, profile name; file order
    // Lookups by identifier and by name, so a full file reads in time linear in its size.
    std::unordered_map<std::string, std::string> nameById_;
    std::unordered_set<std::string> names_;
};
