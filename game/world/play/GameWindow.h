#pragma once

#include "Listener.h"
#include "Window.h"

// Stand-in until the real play screen lands: an empty screen that is never paused.
class GameWindow : public ZGUI::Window, public ZGUI::Listener {
public:
    GameWindow();

    bool isPaused() const { return false; }
    // Opens the pause dialog; there is none yet.
    void setPauseTransition() {}
};
