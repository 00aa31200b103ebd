#pragma once

#include "FancyWindow.h"
#include "Listener.h"

// The endurance menu, "endurancemenu": the three endurance levels, unlocked in a chain.
class EnduranceMenu : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    EnduranceMenu();

    // Recomputes which endurance levels are open from the level progress.
    void calculateLevelButtonStates();
};
