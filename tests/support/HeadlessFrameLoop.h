#pragma once

#include "FrameLoop.h"
#include "TempDir.h"

#include <memory>
#include <string>

namespace eng {
class SoftwareRasteriser;
}

namespace goo_test {

// A frame loop on the headless back end with a frame (and viewport) of the given
// size, made current for the test; destroying it ends its frame callback. Its writable
// folder is a fresh temporary one, removed with it, so that a game started in
// a test never writes into the user's own folder.
class HeadlessFrameLoop {
public:
    HeadlessFrameLoop(int frameWidth = 1280, int frameHeight = 720);

    eng::FrameLoop& operator*() { return *frameLoop_; }
    eng::FrameLoop* operator->() { return frameLoop_.get(); }
    eng::FrameLoop* get() { return frameLoop_.get(); }

    // The headless back end's rasteriser, which renders the frames.
    eng::SoftwareRasteriser& rasteriser();
    // Draws one frame of the fixed headless length.
    void frame();
    // Deletes the frame loop (and so the running frame callback).
    void reset() { frameLoop_.reset(); }

private:
    // Before the frame loop, so that the frame loop goes first.
    TempDir writable_;
    std::unique_ptr<eng::FrameLoop> frameLoop_;
};

} // namespace goo_test
