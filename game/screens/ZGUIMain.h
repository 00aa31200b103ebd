#pragma once

namespace ZGUI {
class DEvent;
}

// The game's start-up, shutdown and event callback.
//
// For now the least the loop needs: the platform window, the options, the
// window manager and the play screen (hidden). The real start-up builds and
// registers every screen and the player data; it replaces these.

// Builds the game; afterwards the window manager exists and holds the platform window.
void ZGUIinit();
// Deletes what ZGUIinit built, the window manager last.
void ZGUIfinish();
// Every toolkit event, after the root window: handed to the cheat switches.
void ZGUICallback(ZGUI::DEvent& event);
