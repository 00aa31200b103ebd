#pragma once

#include "Listener.h"
#include "Window.h"

#include <string>

// The splash-advertisement window, "splashad": shows the advertisement the loader holds ready.
class SplashAdWindow : public ZGUI::Window, public ZGUI::Listener {
public:
    SplashAdWindow();

    // Lays the advertisement out, just before the window comes in.
    void init();
    // Opens the link kept for the program's exit, if one was kept (shutdown calls this last).
    static void launchURLIfNeeded();

private:
    static bool hasLaunchURLOnExit;
    static std::string launchURLOnExit;
};
