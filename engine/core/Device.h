#pragma once

#include <string>

namespace eng {

// What the device reports about itself, and its few switches. The runner
// fills the figures (from its flags or the display); the game reads them.
class Device {
public:
    double pixelsPerInch() const { return ppi_; }
    void setPixelsPerInch(double ppi) { ppi_ = ppi; }

    // The physical screen in pixels (not the window).
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height);

    void setKeepScreenOn(bool on) { keepScreenOn_ = on; }
    bool keepScreenOn() const { return keepScreenOn_; }

    void setAccelerometerEnabled(bool on) { accelerometerEnabled_ = on; }
    bool accelerometerEnabled() const { return accelerometerEnabled_; }

    // The longest-side insets a phone reports for a curved edge ("waterfall")
    // and a display cutout; 0 on the desktop unless set.
    int waterfallInsetBiggestSide() const { return waterfallInset_; }
    int safeInsetBiggestSide() const { return safeInset_; }
    void setInsets(int waterfall, int safe);

    // Whether another application is installed; never on the desktop.
    bool isApplicationInstalled(const std::string& name) const;

    // Screen orientation lock requested by the game: 0 landscape, 1 portrait, 3 reverse portrait.
    void setOrientationLock(int code) { orientation_ = code; }
    int orientationLock() const { return orientation_; }

private:
    double ppi_ = 160;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    bool keepScreenOn_ = false;
    bool accelerometerEnabled_ = false;
    int waterfallInset_ = 0;
    int safeInset_ = 0;
    int orientation_ = 0;
};

} // namespace eng
