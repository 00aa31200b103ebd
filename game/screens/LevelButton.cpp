/*
 * Ties a level's button to its result and rates that result against the medal table; completed and
 * bestTime must be set before calculateMedal, which has to run again when they change.
 */
#include "LevelButton.h"

#include "GraphicButton.h"
#include "MedalTimes.h"

LevelButton::LevelButton(const std::string& file, std::unique_ptr<ZGUI::GraphicButton> levelButton)
    : levelFilename(file), button(std::move(levelButton)) {}

// Defined here because the header only declares GraphicButton, and unique_ptr needs the full type
// to delete it.
LevelButton::~LevelButton() = default;
LevelButton::LevelButton(LevelButton&&) noexcept = default;
LevelButton& LevelButton::operator=(LevelButton&&) noexcept = default;

void LevelButton::calculateMedal() {
    const MedalTimesItem* item = MedalTimes::instance()->getMedalTimesItem(levelFilename);
    if (!item) {
        goldTime = silverTime = bronzeTime = timeLimit = 0;
        medal = MedalTimes::kNoMedal;
        return;
    }
    goldTime = item->goldTime;
    silverTime = item->silverTime;
    bronzeTime = item->bronzeTime;
    timeLimit = item->timeLimit;
    medal = completed ? MedalTimes::getMedalType(bestTime, goldTime, silverTime, bronzeTime)
                      : MedalTimes::kNoMedal;
}
