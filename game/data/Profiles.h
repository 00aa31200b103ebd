#pragma once

#include <string>
#include <vector>

// The player profiles: the players' names in list order and the active player, kept in
// profiles.xml in the preferences folder (layout in content/README.md). The active player is
// kept by name, so adding, renaming or removing other players never changes who is playing.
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
    // Makes the named player the active one (the name is not checked against the list).
    void setActiveProfile(const std::string& name) { active_ = name; }
    // Makes the default player active, adding it when it is not in the list.
    void setDefaultToActive();

    // Appends a player; false (nothing added) for an empty name or one already in the list.
    bool addProfile(const std::string& name);
    // Exact, case-sensitive lookup.
    bool profileExists(const std::string& name) const;
    // Removes the player; when it was the active one, none is active.
    void removeProfile(const std::string& name);
    // Renames the player, in the list and as the active name.
    void changePlayerName(const std::string& oldName, const std::string& newName);
    // The players in list order.
    const std::vector<std::string>& getProfiles() const { return names_; }
    int getNumProfiles() const { return int(names_.size()); }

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
