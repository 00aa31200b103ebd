#pragma once

#include "Listener.h"
#include "Window.h"

// The options screen, "optionswindow": opened from the title screen and the pause screen, it goes
// back to the screen it was opened from.
class OptionsWindow : public ZGUI::Window, public ZGUI::Listener {
public:
    OptionsWindow();
    ~OptionsWindow() override;

    // Where Back leads: 0 the pause screen, 1 the title screen.
    void setFromWindow(int from) { fromWindow = from; }
    int getFromWindow() const { return fromWindow; }
    // While covered by the cheats dialog the screen draws nothing.
    void setCoveredInfront(bool covered) { coveredInFront = covered; }
    bool isCoveredInfront() const { return coveredInFront; }

    void draw() override;

private:
    int fromWindow = 1;
    bool coveredInFront = false;
};

// The options screen once built; none before and after.
extern OptionsWindow* optionsWindowRef;
