#pragma once

#include "HiddenWordListener.h"
#include "LevelButton.h"
#include "Listener.h"
#include "Window.h"

#include <memory>
#include <string>
#include <vector>

class DrawAtPositionA;
class PlayLevelWindow;
namespace ZGUI {
class CellPair;
class ChunkedImageWindow;
class ListBox;
class TextButton;
class TouchScrollArea;
} // namespace ZGUI

// The level map, "levelselect": 60 levels and a guest level as round buttons on a map picture that
// scrolls sideways on a phone and fits one screen on a tablet. A level opens once any player has
// completed it in time attack, or it is the first not completed; the next level to play glows, and
// in time attack each button carries its medal. A level button opens the level-start dialog, a
// child of the map. Owns every widget it makes and its level records.
class LevelSelect : public ZGUI::Window, public ZGUI::Listener, public HiddenWordListener {
public:
    // Sizes of a level button on the map: half its width on a phone and on a tablet.
    static constexpr int kPhoneButtonHalf = 47;
    static constexpr int kTabletButtonHalf = 25;
    // Number of regular levels.
    static constexpr int kRegularLevels = 60;

    LevelSelect();
    ~LevelSelect() override;

    // The level mode the map shows and launches: 0 casual, 1 time attack, 2 endurance.
    void setMode(int levelMode) { mode = levelMode; }
    int getMode() const { return mode; }

    // Which regular levels are open, and their results and medals; finds the last available level.
    void calculateLevelButtonStates();
    // The guest level: always open, its result and medal.
    void calculateBonusLevelButtonStates();
    // The next level is the last available one; the phone map scrolls to it.
    void setNextLevelToLastAvailable();
    void setNextLevelIndex(int index);

    // Starts the level in the mode: `from` fades out above the play screen (or the comic).
    // An empty file name does nothing.
    void setTransitionToLevel(const std::string& file, int levelMode, ZGUI::Window* from);

    void addLevelName(const std::string& name);
    // The medals are only kept in memory: nothing to write.
    void writeMedalFromLevels() {}
    void updateMedalTimeDisplay() {}
    void setNextLevelAfter(const std::string&) {}

    void buttonReleased(ZGUI::Button* button) override;
    void hiddenWordTyped(int word) override;

    void updateSelf() override;
    void draw() override;
    void drawBetweenWindowAndTransition() override;
    void messageBecomeVisible() override;
    void messageMousePressed(int x, int y, int b) override;
    // The medals and the glow, drawn by the overlay.
    void drawPositionA();

    // For the screens and tests that read the map.
    const std::vector<LevelButton>& getLevelButtons() const { return levelButtons; }
    const std::vector<LevelButton>& getBonusLevelButtons() const { return bonusLevelButtons; }
    int getLastAvailableLevel() const { return lastAvailableLevel; }
    int getNextLevelIndex() const { return nextLevelIndex; }
    double getGlowLevel() const { return glowLevel; }
    PlayLevelWindow* getPlayLevelWindow() const { return playLevelWindow.get(); }
    ZGUI::TouchScrollArea* getScrollArea() const { return scrollArea.get(); }
    ZGUI::TextButton* getMainMenuButton() const { return mainMenuButton.get(); }

private:
    void addLevelButton(const std::string& file, int x, int y);
    // The map's button of that level record.
    void drawMedal(const LevelButton& level);
    void drawGlow();
    void fillLevelResult(LevelButton& level);
    void backToMainMenu();

    std::unique_ptr<PlayLevelWindow> playLevelWindow;
    std::unique_ptr<DrawAtPositionA> overlay;
    std::unique_ptr<ZGUI::TextButton> mainMenuButton;
    std::unique_ptr<ZGUI::TextButton> loadLevelButton, playNextButton;
    std::unique_ptr<ZGUI::ListBox> levelList;
    ZGUI::Window* content = nullptr; // the scroll area or the tablet container
    std::unique_ptr<ZGUI::TouchScrollArea> scrollArea;
    std::unique_ptr<ZGUI::ChunkedImageWindow> phoneMap, tabletMap;
    std::unique_ptr<ZGUI::Window> tabletContainer;
    ZGUI::CellPair* goldMedal = nullptr;
    ZGUI::CellPair* silverMedal = nullptr;
    ZGUI::CellPair* bronzeMedal = nullptr;
    int mode = 0;
    int lastAvailableLevel = -1;
    int nextLevelIndex = -1;
    ZGUI::CellPair* glow = nullptr;
    bool glowRising = true;
    double glowLevel = 0;
    std::vector<LevelButton> levelButtons, bonusLevelButtons;
};

// The level map once built; none before and after.
extern LevelSelect* levelSelectReference;

// Fills the hidden level list with a level file found in the levels folder (folders are skipped).
void addLevelCallback(char* name, bool isFolder);
