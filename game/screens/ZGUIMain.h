#pragma once

namespace ZGUI {
class DEvent;
}

// The game's start-up, shutdown and event callback.

// Builds the game: the device class from the screen, the platform window, the
// player data, the window manager, the menu song and every screen, hidden and
// added to the window manager. Afterwards the window manager exists and holds
// the platform window.
void ZGUIinit();
// Saves the player data, deletes the screens, then the game's singletons and
// last the window manager.
void ZGUIfinish();
// Every toolkit event, after the root window: handed to the cheat switches.
void ZGUICallback(ZGUI::DEvent& event);

// The pixel density the start-up works with, from the platform's figure and
// the engine's: each counts as 10 when 10 or less; the platform's figure
// unless the two differ by more than 12 %, then their mean; always 120..700.
int estimateDisplayDpi(int platformPpi, double engineDpi);
