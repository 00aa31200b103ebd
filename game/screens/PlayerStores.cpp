/*
 * Passes each player change to the profiles first, then to the level progress, then to the eaten
 * totals. The totals belong to the play screen and are looked up again on each call; without that
 * screen their step is skipped and the other two stores still change.
 */
#include "PlayerStores.h"

#include "EatenNumProfile.h"
#include "GameWindow.h"
#include "LevelProgress.h"
#include "Profiles.h"
#include "ScreenKit.h"
#include "TotalEntitiesEaten.h"

#include <algorithm>

TotalEntitiesEaten* PlayerStores::eatenTotals() {
    auto* game = findScreenAs<GameWindow>("gamewindow");
    return game ? game->getTotalEntitiesEaten() : nullptr;
}

void PlayerStores::addProfile(const std::string& name) {
    Profiles::instance()->addProfile(name);
    LevelProgress::instance()->addProfile(name);
    if (TotalEntitiesEaten* eaten = eatenTotals()) {
        eaten->addProfile(name);
    }
}

// Only the profile store is given the name; the other two are switched without one, so it has to
// go first. All three are switched before the first file is written.
void PlayerStores::setActiveProfile(const std::string& name) {
    Profiles::instance()->setActiveProfile(name);
    LevelProgress::instance()->setActiveProfile();
    TotalEntitiesEaten* eaten = eatenTotals();
    if (eaten) {
        eaten->setActiveProfile();
    }
    LevelProgress::instance()->writeXML();
    if (eaten) {
        eaten->writeXML();
    }
    Profiles::instance()->writeXML();
}

void PlayerStores::changePlayerName(const std::string& oldName, const std::string& newName) {
    Profiles::instance()->changePlayerName(oldName, newName);
    LevelProgress::instance()->changePlayerName(oldName, newName);
    if (TotalEntitiesEaten* eaten = eatenTotals()) {
        eaten->changePlayerName(oldName, newName);
    }
}

void PlayerStores::removeProfile(const std::string& name) {
    // The profile store drops every entry of the name; the other two drop one at a time.
    Profiles::instance()->removeProfile(name);
    LevelProgress* progress = LevelProgress::instance();
    // The index is looked up again after each removal, and the loop ends when the name is no
    // longer found.
    while (progress->profileNameToIndex(name) >= 0) {
        progress->removeProfile(name);
    }
    if (TotalEntitiesEaten* eaten = eatenTotals()) {
        const auto& profiles = eaten->getProfiles();
        // Counted before the first removal, because removing changes the list being counted. Two
        // copies give two calls, none gives none.
        const auto copies = std::count_if(profiles.begin(), profiles.end(),
                                          [&name](const auto& profile) { return profile->name == name; });
        for (auto i = copies; i > 0; --i) {
            eaten->removeProfile(name);
        }
    }
}
