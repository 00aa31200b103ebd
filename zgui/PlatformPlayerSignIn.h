#pragma once

#include <string>

// The sign-in of a player of the platform's player service, tied to a local player profile through
// the platform-player profile map. Nothing on this platform calls these; a platform with such a
// service calls the two callbacks on the frame thread.

// Makes the active profile take effect in the level progress and saves the level progress and the
// profiles.
void setActiveAndSave();

// The platform reports a signed-in player: the window manager's signed-in flag is set, the player
// is mapped to a profile name (a new one for a new player), and that profile becomes the active
// one: on a fresh install the default player is renamed to it, keeping its progress. The player
// data is saved only when something changed.
void localPlayerAuthenticatedCallback(const std::string& playerID);

// The platform reports a failed sign-in: the window manager's signed-in flag is cleared.
void localPlayerFailedAuthenticated();
