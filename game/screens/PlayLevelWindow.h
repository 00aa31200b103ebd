#pragma once

#include "FancyWindow.h"
#include "Listener.h"

#include <memory>
#include <string>

class LevelSelect;
namespace ZGUI {
class Graphic;
class Label;
class TextButton;
} // namespace ZGUI

// The level-start dialog: a framed dialog over the level map with the level's name as its title, the
// player's medal and best time, the three medal times and Play. A child of the map, which opens it
// for a level button and closes it on a press outside. Owns its widgets.
class PlayLevelWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    PlayLevelWindow();
    ~PlayLevelWindow() override;

    // The map that holds the dialog (kept, not copied: the map outlives it).
    void setLevelSelect(LevelSelect* map) { levelSelect = map; }
    // Shows the level: its display name as the title, the results and the medal times.
    void setLevel(const std::string& file);
    const std::string& getLevel() const { return levelFilename; }
    void updateMedalTimeDisplay();
    // Fades out and stops being always-active.
    void fadeOut();
    void playAction();
    void backAction();

    void buttonReleased(ZGUI::Button* button) override;

    ZGUI::Graphic* getMedalGraphic() const { return medalGraphic.get(); }
    ZGUI::Label* getBestTimeLabel() const { return bestTimeValue.get(); }
    ZGUI::Label* getGoldTimeLabel() const { return goldTimeValue.get(); }
    ZGUI::TextButton* getPlayButton() const { return playButton.get(); }

    // The text for a time of centiseconds: minutes, seconds and hundredths; "-" for none.
    static std::string timeText(bool known, int centiseconds);

private:
    std::unique_ptr<ZGUI::TextButton> playButton, backButton;
    std::unique_ptr<ZGUI::Graphic> medalGraphic;
    std::unique_ptr<ZGUI::Window> timePanel;
    std::unique_ptr<ZGUI::Label> bestTimeCaption, bestTimeValue, goldTimeCaption, goldTimeValue,
        silverTimeCaption, silverTimeValue, bronzeTimeCaption, bronzeTimeValue;
    LevelSelect* levelSelect = nullptr;
    std::string levelFilename;
};
