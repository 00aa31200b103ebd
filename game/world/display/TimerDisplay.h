#pragma once

#include "Graphic.h"

#include <memory>
#include <string>

namespace ZGUI {
class Label;
}

// The play screen's top-right clock (window "timerdisplay"): the level time in minutes and
// seconds. It also carries a level-name label that stays hidden. Owns its child windows.
class TimerDisplay : public ZGUI::Graphic {
public:
    TimerDisplay();
    ~TimerDisplay() override;

    // Shows the time, whole seconds truncated ("M:SS").
    void setTimeLeft(double seconds);
    double getTimeLeft() const { return timeLeft; }
    // Does nothing: the clock is always shown.
    void setTimerVisible(bool) {}
    // The hidden label's text.
    void setLevelName(const std::string& name);

    ZGUI::Label* getTimeLabel() const { return timeLabel.get(); }
    ZGUI::Label* getLevelNameLabel() const { return levelNameLabel.get(); }

private:
    std::unique_ptr<ZGUI::Label> timeLabel;
    std::unique_ptr<ZGUI::Window> timePanel;
    std::unique_ptr<ZGUI::Label> levelNameLabel;
    std::unique_ptr<ZGUI::Window> levelNamePanel;
    double timeLeft = 0;
};
