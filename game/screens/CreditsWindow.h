#pragma once

#include "Listener.h"
#include "Window.h"

// The credits, "creditswindow", shown after the last level.
class CreditsWindow : public ZGUI::Window, public ZGUI::Listener {
public:
    CreditsWindow();
};
