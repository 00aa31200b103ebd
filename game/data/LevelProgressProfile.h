#pragma once

#include "LevelProgressItem.h"

#include <map>
#include <string>

// One player's progress: per mode (0 casual, 1 time attack, 2 endurance) the
// record of every level played, by level file name, and the counts made from them.
class LevelProgressProfile {
public:
    static constexpr int kCasual = 0;
    static constexpr int kTimeAttack = 1;
    static constexpr int kEndurance = 2;
    static constexpr int kModes = 3;

    explicit LevelProgressProfile(const std::string& name) : name(name) {}

    // The record of a level in a mode; none when there is none (or the mode is unknown).
    const LevelProgressItem* find(int mode, const std::string& level) const;
    // The record, made (not completed, no time) when missing; none for an unknown mode.
    LevelProgressItem* findOrAdd(int mode, const std::string& level);
    // The records of a mode in level-name order; mode must be 0..2.
    const std::map<std::string, LevelProgressItem>& getLevels(int mode) const { return levels_[mode]; }

    // Recounts the statistics below from the records (medals from the medal-time table).
    void calcLevelCompletionStats();

    std::string name;
    // The levels of each mode there are to complete: 60 casual, 60 time attack, 3 endurance.
    static const int kLevelsInMode[kModes];
    int timeAttackCompleted = 0;
    int timeAttackBronze = 0; // bronze or better
    int timeAttackSilver = 0; // silver or better
    int timeAttackGold = 0;
    int normalCompleted = 0;
    int enduranceCompleted = 0;

private:
    std::map<std::string, LevelProgressItem> levels_[kModes];
};
