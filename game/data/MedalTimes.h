#pragma once

#include "MedalTimesItem.h"

#include <map>
#include <memory>
#include <string>

namespace ZGUI {
class XmlElement;
}

// The read-only table of time-attack medals, read from medaltimes.xml in the
// levels folder: per level file name (exact, case-sensitive) its display name,
// time limit and gold, silver and bronze times.
class MedalTimes {
public:
    static constexpr int kGold = 0;
    static constexpr int kSilver = 1;
    static constexpr int kBronze = 2;
    static constexpr int kNoMedal = 3;

    // The table, read on first use (a missing or foreign file gives an empty table).
    static MedalTimes* instance();
    // Frees the table and its items.
    static void deleteInstance();

    // The level's item (owned by the table), or none for an unknown level.
    const MedalTimesItem* getMedalTimesItem(const std::string& level) const;
    // The display name; empty for an unknown level.
    std::string getLevelDisplayName(const std::string& level) const;
    // The medal of a time in centiseconds on that level; an unknown level has
    // thresholds 0, so only a time of 0 earns gold there.
    int getMedalType(const std::string& level, int time) const;
    // kGold if time <= gold, else kSilver if <= silver, else kBronze if <= bronze, else kNoMedal.
    static int getMedalType(int time, int gold, int silver, int bronze);

    // Sets the four times (centiseconds) of a level, adding it when unknown.
    void setLevelTimes(const std::string& level, int timeLimit, int gold, int silver, int bronze);
    // Copies the three medal times of a known level; leaves the outputs alone otherwise.
    void getMedalTimes(const std::string& level, int& gold, int& silver, int& bronze) const;
    // Writes the table back to medaltimes.xml with explicit times in whole seconds (a part
    // second rounds up, so a written time never earns a medal it did not). False on failure.
    bool writeXML() const;

    // Whole seconds of a data or save file to centiseconds, kept inside int's range.
    static int secondsToCentiseconds(int seconds);

private:
    MedalTimes();
    MedalTimes(const MedalTimes&) = delete;
    MedalTimes& operator=(const MedalTimes&) = delete;

    void readXML();
    static std::string filePath();
    static std::unique_ptr<MedalTimesItem> readLevel(const ZGUI::XmlElement& level);

    static MedalTimes* pinstance_;
    std::map<std::string, std::unique_ptr<MedalTimesItem>> items_;
};
