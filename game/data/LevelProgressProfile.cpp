/*
 * Keeps one map of records per mode and derives the medal and completion counts from them. Lookups
 * go through find, which never adds a record, or findOrAdd, which does. The counts do not follow a
 * changed record by themselves, so a caller has to recount before reading them.
 */
#include "LevelProgressProfile.h"

#include "MedalTimes.h"

const int LevelProgressProfile::kLevelsInMode[kModes] = {60, 60, 3};

namespace {

bool knownMode(int mode) {
    return mode >= 0 && mode < LevelProgressProfile::kModes;
}

int completedIn(const std::map<std::string, LevelProgressItem>& levels) {
    int count = 0;
    for (const auto& entry : levels) {
        count += entry.second.completed ? 1 : 0;
    }
    return count;
}

} // namespace

const LevelProgressItem* LevelProgressProfile::find(int mode, const std::string& level) const {
    if (!knownMode(mode)) {
        return nullptr;
    }
    auto found = levels_[mode].find(level);
    return found == levels_[mode].end() ? nullptr : &found->second;
}

LevelProgressItem* LevelProgressProfile::findOrAdd(int mode, const std::string& level) {
    // Indexing the map inserts a default record for a new level. The pointer stays good while
    // other levels are added, since map entries do not move.
    return knownMode(mode) ? &levels_[mode][level] : nullptr;
}

void LevelProgressProfile::calcLevelCompletionStats() {
    timeAttackBronze = timeAttackSilver = timeAttackGold = 0;
    const std::map<std::string, LevelProgressItem>& timeAttack = levels_[kTimeAttack];
    timeAttackCompleted = completedIn(timeAttack);
    MedalTimes* medals = MedalTimes::instance();
    for (const auto& entry : timeAttack) {
        // Cases fall through so a better medal also counts as each lesser one: one gold and one
        // bronze level give gold 1, silver 1, bronze 2.
        switch (medals->getMedalType(entry.first, entry.second.time)) {
        case MedalTimes::kGold:
            ++timeAttackGold;
            [[fallthrough]];
        case MedalTimes::kSilver:
            ++timeAttackSilver;
            [[fallthrough]];
        case MedalTimes::kBronze:
            ++timeAttackBronze;
            break;
        default:
            break;
        }
    }
    normalCompleted = completedIn(levels_[kCasual]);
    enduranceCompleted = completedIn(levels_[kEndurance]);
}
