#pragma once

#include <memory>
#include <string>

namespace ZGUI {
class GraphicButton;
}

// One level on the level map: its button, the active player's result and the level's medal times.
struct LevelButton {
    LevelButton(const std::string& file, std::unique_ptr<ZGUI::GraphicButton> button);
    ~LevelButton();
    LevelButton(LevelButton&&) noexcept;
    LevelButton& operator=(LevelButton&&) noexcept;

    // Takes the medal times from the medal table, then the medal the best time earns when the level is
    // completed, else none. A level missing from the table keeps zero times and no medal.
    void calculateMedal();

    int medal = 3; // 0 gold, 1 silver, 2 bronze, 3 none
    std::string levelFilename;
    std::unique_ptr<ZGUI::GraphicButton> button;
    bool completed = false;
    int bestTime = 0, goldTime = 0, silverTime = 0, bronzeTime = 0, timeLimit = 0; // centiseconds
};
