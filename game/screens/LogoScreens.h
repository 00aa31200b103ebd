#pragma once

#include "Listener.h"
#include "Window.h"

#include <memory>
#include <vector>

class LogoScreen;

// The logo sequence, "logoscreens": each logo in turn over black, then the title screen; a tap
// skips the rest. Start-up does not build it in this configuration.
class LogoScreens : public ZGUI::Window, public ZGUI::Listener {
public:
    LogoScreens();
    ~LogoScreens() override;

    // As a release on the window: the rest is skipped.
    void setMouseReleased() { skipRequested = true; }
    // Disappears at once; the title screen fades in from the colour.
    void transitionToMainMenu();

    void messageMouseReleased(int x, int y, int b) override;
    void messageBecomeVisible() override;
    void messageBecomeInvisible() override;
    void updateSelf() override;
    void draw() override;
    void drawBetweenWindowAndTransition() override {}
    void transitionFinished(bool) override {}

    int getCurrent() const { return current; }
    LogoScreen* getLogo(int i) const { return screens[size_t(i)].get(); }
    int getNumLogos() const { return int(screens.size()); }
    // Appends a logo to the sequence.
    void addLogo(std::unique_ptr<LogoScreen> logo);

private:
    std::vector<std::unique_ptr<LogoScreen>> screens;
    bool skipRequested = false;
    int current = 0;
};
