/*
 * Ties a signed-in player to a local profile and carries the choice into the saved data. The
 * identifier is mapped to a profile name, Profiles is renamed, extended or switched to it, and
 * setActiveAndSave then updates the progress stores, the files and the screens. Profiles must be
 * changed first, since setActiveAndSave is given no name. Screens are looked up by name and
 * skipped when absent.
 */
#include "PlatformPlayerSignIn.h"

#include "EnduranceMenu.h"
#include "GameCenterProfileMapper.h"
#include "GameWindow.h"
#include "LevelProgress.h"
#include "LevelSelect.h"
#include "Log.h"
#include "Manager.h"
#include "Profiles.h"
#include "TotalEntitiesEaten.h"

namespace {

// The play screen's lifetime eaten totals; none before the screens are built.
TotalEntitiesEaten* eatenTotals() {
    auto* game = dynamic_cast<GameWindow*>(ZGUI::Manager::instance()->getChild("gamewindow"));
    // The cast gives null for a null child as well as for one of another type, so both end as no
    // totals.
    return game ? game->getTotalEntitiesEaten() : nullptr;
}

} // namespace

void setActiveAndSave() {
    LevelProgress* progress = LevelProgress::instance();
    progress->setActiveProfile();
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    TotalEntitiesEaten* totals = eatenTotals();
    if (totals) {
        totals->setActiveProfile();
    }
    // Writing starts only after both stores have switched profile.
    progress->writeXML();
    if (totals) {
        totals->writeXML();
    }
    Profiles::instance()->writeXML();
    // The screens that show the active player's progress recount it.
    if (auto* map = dynamic_cast<LevelSelect*>(manager->getChild("levelselect"))) {
        map->calculateLevelButtonStates();
        map->calculateBonusLevelButtonStates();
    }
    if (auto* endurance = dynamic_cast<EnduranceMenu*>(manager->getChild("endurancemenu"))) {
        endurance->calculateLevelButtonStates();
    }
}

void localPlayerAuthenticatedCallback(const std::string& playerID) {
    // Set before the mapping, so the flag stays on even when the identifier is refused below.
    ZGUI::Manager::instance()->setGameCenterAuthenticated(true);
    GameCenterProfileMapper* mapper = GameCenterProfileMapper::instance();
    mapper->addPlayerID(playerID);
    const std::string profile = mapper->convertPlayerIDtoProfileName(playerID);
    if (profile.empty()) {
        // An identifier the map does not take: the player keeps playing as whoever is active.
        eng::logLine(eng::LogPriority::Warn, "PlatformPlayerSignIn",
                     "a signed-in player could not be mapped");
        return;
    }

    Profiles* profiles = Profiles::instance();
    const std::string defaultName = Profiles::getDefaultName();
    // Both conditions matter: a second profile, or a single one with another name, means there is
    // no default player to rename.
    if (profiles->getNumProfiles() == 1 && profiles->getProfiles().front() == defaultName) {
        // A fresh install: the progress made so far stays with the player.
        profiles->changePlayerName(defaultName, profile);
        LevelProgress::instance()->changePlayerName(defaultName, profile);
        if (TotalEntitiesEaten* totals = eatenTotals()) {
            totals->changePlayerName(defaultName, profile);
        }
        profiles->setActiveProfile(profile);
        setActiveAndSave();
    }
    // Also reached after the rename above; if the profile then exists and is active, neither
    // branch saves a second time.
    const bool added = !profiles->profileExists(profile) && profiles->addProfile(profile);
    if (profiles->getActiveProfile() != profile) {
        profiles->setActiveProfile(profile);
        setActiveAndSave();
    } else if (added) {
        // The new profile is already active, so nothing was switched, but the longer profile list
        // still has to be saved.
        setActiveAndSave();
    }
}

void localPlayerFailedAuthenticated() {
    ZGUI::Manager::instance()->setGameCenterAuthenticated(false);
}
