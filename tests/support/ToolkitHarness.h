#pragma once

#include "HeadlessDirector.h"

namespace ZGUI {
class Manager;
class Window;
} // namespace ZGUI

namespace goo_test {

// The toolkit as the start-up makes it, on the headless back end: the
// platform window, the options and the window manager, with a root window of
// the frame's size (a tablet's 4:3 frame, whose logical size is the frame's own). Destroying it deletes the
// window manager and the singletons its update makes.
class ToolkitHarness {
public:
    ToolkitHarness(int width = 1024, int height = 768);
    ~ToolkitHarness();
    ToolkitHarness(const ToolkitHarness&) = delete;
    ToolkitHarness& operator=(const ToolkitHarness&) = delete;

    ZGUI::Manager* manager() { return manager_; }
    ZGUI::Window* root();
    // One frame of the window manager: the game clock moves on by `seconds`, then the update.
    void update(double seconds = 1.0 / 60.0);

    HeadlessDirector director;

private:
    ZGUI::Manager* manager_ = nullptr;
    bool savedTablet_;
};

} // namespace goo_test
