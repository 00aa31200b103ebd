#pragma once

#include "Listener.h"
#include "SplashButton.h"
#include "Window.h"

#include <memory>
#include <string>
#include <vector>

// The splash-advertisement window, "splashad": the picture the loader holds ready, letter-boxed on
// black, with its clickable areas (open a link, or close). Presses count only once the window has
// been fully in for a third of a second.
class SplashAdWindow : public ZGUI::Window, public ZGUI::Listener {
public:
    SplashAdWindow();
    ~SplashAdWindow() override;

    // Lays the loader's picture and areas out, just before the window comes in.
    void init();
    // The same for a picture of that size and those areas, in picture pixels. The buttons of an
    // earlier layout stay. A picture without area lays out nothing.
    void layOut(float width, float height, const std::vector<ZGUI::SplashButton>& areas);
    // Hands over to the title screen, once the window may be left.
    void dismissWindow();
    // Releases the loader's picture.
    void finish();
    // Visible, still and in for more than the guard time.
    bool canExitWindow();
    // Opens an http or https link, once the window may be left.
    void urlButtonAction(const std::string& url);

    // The scale that fits a picture into the screen, 98 % of the limiting side; 0 for a picture
    // without area.
    static float scaleToFit(float screenWidth, float screenHeight, float width, float height);

    // A link to open when the program ends.
    static void setLaunchURLOnExit(const std::string& url);
    // Opens the link kept for the program's exit, if one was kept (shutdown calls this last).
    static void launchURLIfNeeded();

    void buttonReleased(ZGUI::Button* button) override;
    void messageCallback(ZGUI::DEvent& event) override;
    void transitionFinished(bool isIn) override;
    void updateSelf() override;
    void draw() override;
    bool contains(double x, double y) override;
    bool contains(int x, int y) override;

    int getNumButtons() const { return int(buttons.size()); }
    ZGUI::Button* getButton(int i) const { return buttons[size_t(i)].get(); }
    float getImageLeft() const { return imageLeft; }
    float getImageTop() const { return imageTop; }
    float getImageRight() const { return imageRight; }
    float getImageBottom() const { return imageBottom; }
    double getShownTime() const { return shownTime; }

    // The seconds after coming in during which presses do nothing.
    static constexpr double kGuardTime = 0.33;
    static constexpr int kKeyEscape = 24;

private:
    void drawPressedShade(ZGUI::Button* button, double opacity);

    std::vector<std::unique_ptr<ZGUI::Button>> buttons;
    // What each button does, in button order.
    std::vector<ZGUI::SplashButton> areas;
    float imageWidth = 0, imageHeight = 0;
    float imageLeft = 0, imageTop = 0, imageRight = 0, imageBottom = 0;
    double shownTime = 0;

    static bool hasLaunchURLOnExit;
    static std::string launchURLOnExit;
};
