#pragma once

#include <string>

// Stand-in until the real options store lands (it reads and writes
// options.xml): the logical screen size comes from the platform window, or
// from the device while there is none; every other setting is its default.
class Options {
public:
    static Options* instance();
    static void deleteInstance();

    // The logical screen size in pixels.
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // -1 when windowed, else the colour depth.
    int getUseDepth() const { return windowed_ ? -1 : depth_; }
    bool getWindowed() const { return windowed_; }
    std::string getWindowTitle() const { return std::string(); }
    // 7: no control method chosen.
    int getEffectiveControlMethod() const { return 7; }

private:
    Options();
    static Options* pinstance_;
    int width_;
    int height_;
    int depth_ = 16;
    bool windowed_ = false;
};
