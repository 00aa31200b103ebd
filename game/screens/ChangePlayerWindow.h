#pragma once

#include "FancyWindow.h"
#include "Listener.h"

// The change-player dialog, "changeplayerwindow": the list of players to choose from.
class ChangePlayerWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    ChangePlayerWindow();

    // Rebuilds the list of players from the profiles.
    void loadPlayerButtons();
    // Selects the active player's entry; none found leaves the selection.
    void setSelectedToActive();
    // The selected entry's index; -1 with none.
    int getSelected() const { return selected; }

private:
    int selected = -1;
};
