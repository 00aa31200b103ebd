#pragma once

#include "HeadlessFrameLoop.h"

#include <cstdint>
#include <string>

namespace eng {
class SoftwareRasteriser;
}

namespace ZGUI {
class Manager;
class Window;
} // namespace ZGUI

namespace goo_test {

// The toolkit as the start-up makes it, on the headless back end: the
// platform window, the options and the window manager, with a root window of
// the frame's size (a tablet's 4:3 frame, whose logical size is the frame's own). Destroying it deletes the
// window manager and the singletons its update makes. Game files are read
// from the content folder given, else from none.
class ToolkitHarness {
public:
    explicit ToolkitHarness(int width = 1024, int height = 768, const std::string& contentFolder = "");
    ~ToolkitHarness();
    ToolkitHarness(const ToolkitHarness&) = delete;
    ToolkitHarness& operator=(const ToolkitHarness&) = delete;

    ZGUI::Manager* manager() { return manager_; }
    ZGUI::Window* root();
    // One frame of the window manager: the game clock moves on by `seconds`, then the update.
    void update(double seconds = 1.0 / 60.0);
    // The window manager's draw, rendered into the headless picture of the frame.
    void drawFrame();
    // The last rendered frame as a PNG file; false when it cannot be written.
    bool saveFrame(const std::string& path);
    // A pixel of the last rendered frame (r, g, b, a), rows from the top.
    const uint8_t* pixel(int x, int y);

    HeadlessFrameLoop frameLoop;

private:
    eng::SoftwareRasteriser& rasteriser();

    ZGUI::Manager* manager_ = nullptr;
    bool savedTablet_;
};

} // namespace goo_test
