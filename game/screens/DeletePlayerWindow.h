#pragma once

#include "FancyWindow.h"
#include "Listener.h"

// The delete-player dialog, "deleteplayerwindow": asks before a player is deleted.
class DeletePlayerWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    DeletePlayerWindow();
};
