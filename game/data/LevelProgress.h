#pragma once

#include "LevelProgressProfile.h"

#include <memory>
#include <string>
#include <vector>

namespace ZGUI {
class XmlElement;
}

// Which levels each player completed in each mode, with the best times; kept in
// levelprogress.xml in the preferences folder. Play changes only the active
// player's progress; while no player is active nothing is recorded and every
// level reads as not played.
class LevelProgress {
public:
    // The store, read on first use, with the profile store's active player made active.
    static LevelProgress* instance();
    static void deleteInstance();

    // Reads levelprogress.xml over the present progress. A file of the oldest
    // layout (one player) becomes the default player's progress, and both this
    // file and the profiles file are written again in the present layout.
    void readXML();
    // Writes every named profile; false when the file could not be written (the old one is then intact).
    bool writeXML() const;
    // Forgets every profile.
    void clear();

    // Makes active the first profile named as the profile store's active player,
    // adding an empty one when there is none (and none when no player is active).
    // Adding, not leaving none active: on a first start the store's default player
    // has no progress profile yet, and its first won level would be lost.
    void setActiveProfile();

    // The active player's record of a level: completed and best time in
    // centiseconds; false and 0 when there is no record.
    void getProgressVars(int mode, const std::string& level, bool& completed, int& time) const;
    // The active player's record (owned by the store); none when there is none.
    const LevelProgressItem* getLevelProgressItem(int mode, const std::string& level) const;
    // Another player's record, by profile index or by name (the first profile of
    // that name); none for an unknown player or level.
    const LevelProgressItem* getLevelProgressItemSpecificProfileIndex(int profile, int mode,
                                                                      const std::string& level) const;
    const LevelProgressItem* getLevelProgressItemSpecificProfileName(const std::string& profile, int mode,
                                                                     const std::string& level) const;
    // True when any player completed the level in that mode.
    bool anyProfileCompleted(int mode, const std::string& level) const;
    // Records a finished level for the active player: a level once completed
    // stays completed, the best time is the smaller one. Nothing while a cheat
    // stops results from counting, or no player is active.
    void setProgressVars(int mode, const std::string& level, bool completed, int time);

    // Recounts the active player's statistics; the queries below read the last count.
    void calcLevelCompletionStats();
    bool allTimeAttackBeaten() const;
    bool allTimeAttackBronze() const;
    bool allTimeAttackSilver() const;
    bool allTimeAttackGold() const;
    bool allNormalModeBeaten() const;
    bool allEnduranceModeBeaten() const;
    // Time-attack levels with that medal or better.
    int getTimeAttackBronze() const;
    int getTimeAttackSilver() const;
    int getTimeAttackGold() const;

    // Appends an empty profile.
    void addProfile(const std::string& name);
    // Removes the first profile of that name; the active player stays the same
    // one (none when it was the one removed).
    void removeProfile(const std::string& name);
    // Renames every profile named old.
    void changePlayerName(const std::string& oldName, const std::string& newName);
    // The index of the first profile of that name; -1 when none.
    int profileNameToIndex(const std::string& name) const;

private:
    LevelProgress();
    LevelProgress(const LevelProgress&) = delete;
    LevelProgress& operator=(const LevelProgress&) = delete;

    LevelProgressProfile* activeProfile();
    const LevelProgressProfile* activeProfile() const;
    // The active profile, or one with every count 0 while no player is active.
    const LevelProgressProfile& counts() const;
    static void readModes(const ZGUI::XmlElement& parent, LevelProgressProfile& profile);
    static std::string filePath();

    static LevelProgress* pinstance_;
    std::vector<std::unique_ptr<LevelProgressProfile>> profiles_;
    int activeIndex_ = -1;
};
