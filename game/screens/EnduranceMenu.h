#pragma once

#include "FancyWindow.h"
#include "HiddenWordListener.h"
#include "Listener.h"

#include <memory>
#include <string>

namespace ZGUI {
class GraphicButton;
class Label;
class TextButton;
} // namespace ZGUI

// The endurance menu, "endurancemenu": the three endurance levels, started in endurance mode and
// unlocked in a chain, each with its name and whether it is complete. The all-levels word opens
// all three.
class EnduranceMenu : public ZGUI::FancyWindow, public ZGUI::Listener, public HiddenWordListener {
public:
    // The level files in button order.
    static const char* const kLevelFiles[3];

    EnduranceMenu();
    ~EnduranceMenu() override;

    // Recomputes the completed flags, the status texts and which levels are open.
    void calculateLevelButtonStates();
    // Starts an endurance level through the level map's launch.
    void setTransitionToLevel(const std::string& file);
    void enableAmoeba() { setLevelOpen(0, true); }
    void disableAmoeba() { setLevelOpen(0, false); }
    void enableFish() { setLevelOpen(1, true); }
    void disableFish() { setLevelOpen(1, false); }
    void enableCluster() { setLevelOpen(2, true); }
    void disableCluster() { setLevelOpen(2, false); }

    void buttonReleased(ZGUI::Button* button) override;
    void hiddenWordTyped(int word) override;
    void draw() override;

    ZGUI::TextButton* getMainMenuButton() const { return mainMenuButton.get(); }
    ZGUI::GraphicButton* getLevelButton(int i) const { return levels[i].button.get(); }
    ZGUI::Label* getNameLabel(int i) const { return levels[i].name.get(); }
    ZGUI::Label* getStatusLabel(int i) const { return levels[i].status.get(); }
    bool isDone(int i) const { return levels[i].done; }

    static constexpr double kDisabledAlpha = 0.5;

private:
    struct LevelEntry {
        std::unique_ptr<ZGUI::GraphicButton> button;
        std::unique_ptr<ZGUI::Label> name, status;
        bool done = false;
    };
    // The button enabled or disabled, its name and status at alpha 1 or the disabled alpha.
    void setLevelOpen(int i, bool open);

    std::unique_ptr<ZGUI::TextButton> mainMenuButton;
    LevelEntry levels[3];
};
