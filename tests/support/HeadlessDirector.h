#pragma once

#include "Director.h"
#include "TempDir.h"

#include <memory>
#include <string>

namespace eng {
class SoftwareRasteriser;
}

namespace goo_test {

// A director on the headless back end with a frame (and view) of the given
// size, made current for the test; destroying it ends its scene. Its writable
// folder is a fresh temporary one, removed with it, so that a game started in
// a test never writes into the user's own folder.
class HeadlessDirector {
public:
    HeadlessDirector(int frameWidth = 1280, int frameHeight = 720);

    eng::Director& operator*() { return *director_; }
    eng::Director* operator->() { return director_.get(); }
    eng::Director* get() { return director_.get(); }

    // The headless back end's rasteriser, which renders the frames.
    eng::SoftwareRasteriser& rasteriser();
    // Draws one frame of the fixed headless length.
    void frame();
    // Deletes the director (and so the running scene).
    void reset() { director_.reset(); }

private:
    // Before the director, so that the director goes first.
    TempDir writable_;
    std::unique_ptr<eng::Director> director_;
};

} // namespace goo_test
