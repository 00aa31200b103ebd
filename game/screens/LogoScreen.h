#pragma once

#include <string>

namespace ZGUI {
class ImageMap;
}

// One logo of the start-up sequence: its picture fades in, holds and fades out over black.
class LogoScreen {
public:
    LogoScreen() = default;

    // The picture: a map of the registry (not owned) and its cell; an unknown name gives none.
    void setImageMap(const std::string& name, int cell);
    void setFadeInTime(double seconds) { fadeInTime = seconds; }
    void setShowTime(double seconds) { showTime = seconds; }
    void setFadeOutTime(double seconds) { fadeOutTime = seconds; }
    void setPlayIntroMusic(bool play) { playIntroMusic = play; }
    // Accepted and ignored: there are no animated logos.
    void setFlash(const std::string&) {}

    // Loads the picture (a picture that does not load leaves the logo without one, done at once)
    // and starts the time; the menu song when asked for.
    void start();
    // Frees the picture.
    void stop();
    // One frame: the time moves on by the frame time and the screen is filled black.
    void update();
    // The time moved on by `seconds`, the opacity following.
    void advance(double seconds);
    // No picture, or every phase over.
    bool isDone() const;
    // The picture centred on the whole screen at the current opacity.
    void draw();

    // The opacity after that time of fading in, holding and fading out.
    static double alphaAt(double elapsed, double fadeIn, double show, double fadeOut);
    double getAlpha() const { return alpha; }
    ZGUI::ImageMap* getImageMap() const { return imageMap; }

private:
    ZGUI::ImageMap* imageMap = nullptr;
    int cell = 0;
    double fadeInTime = 0, showTime = 0, fadeOutTime = 0;
    double elapsed = 0;
    double alpha = 0;
    bool playIntroMusic = false;
};
