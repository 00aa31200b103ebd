#pragma once

#include <string>

class TotalEntitiesEaten;

// The three player stores kept in step: the profiles, the level progress and the eaten totals
// (the play screen's). The player dialogs change players only through here.
class PlayerStores {
public:
    // Adds the player to the three stores; no file is written.
    static void addProfile(const std::string& name);
    // Makes the player active in the three stores and writes levelprogress.xml,
    // eatenentities.xml and profiles.xml, in that order.
    static void setActiveProfile(const std::string& name);
    // Renames the player in the three stores; no file is written.
    static void changePlayerName(const std::string& oldName, const std::string& newName);
    // Removes every player of that name from the three stores, so that they list the same
    // players; no file is written.
    static void removeProfile(const std::string& name);

    // The play screen's eaten totals; none without a play screen.
    static TotalEntitiesEaten* eatenTotals();
};
