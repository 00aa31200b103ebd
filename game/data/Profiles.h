#pragma once

#include <string>
#include <vector>

// The player profiles: the players' names in list order and the active player,
// kept in profiles.xml in the preferences folder.
class Profiles {
public:
    // The store, read on first use; when no player is active then, the default
    // player is made active (and added).
    static Profiles* instance();
    static void deleteInstance();

    // "Player 1".
    static std::string getDefaultName();

    // The active player's name; empty when none.
    const std::string& getActiveProfile() const { return active_; }
    bool hasActiveProfile() const { return !active_.empty(); }
    // Makes the default player active, adding it when it is not in the list.
    void setDefaultToActive();

    // Writes profiles.xml; false when it could not be written (the old file is then intact).
    bool writeXML() const;

private:
    Profiles();
    Profiles(const Profiles&) = delete;
    Profiles& operator=(const Profiles&) = delete;

    void readXML();
    static std::string filePath();

    static Profiles* pinstance_;
    std::vector<std::string> names_;
    std::string active_;
};
