#pragma once

#include "Application.h"

// The game's application callbacks: the engine's way into the library.
class GameApplication : public eng::Application {
public:
    // Asks for 8-bit colour and alpha, a 24-bit depth and 8-bit stencil buffer, no multisampling.
    void configureGraphics(eng::GraphicsAttributes& attributes) override;
    // Sets the whole game up, then runs the frame driver. Always true.
    bool launched() override;
    // No frames are drawn in the background, so the game clock stands still.
    void enteredBackground() override;
    void willEnterForeground() override;
};
