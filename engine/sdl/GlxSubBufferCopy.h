#pragma once

namespace eng {

// GLX's copy of a rectangle of the back buffer onto the window
// (GLX_MESA_copy_sub_buffer). Unlike a swap it leaves the back buffer as it was, so
// the next frame may redraw only what changed. Looked up through SDL, for the
// GL context current on an X11 window; elsewhere it is not available.
class GlxSubBufferCopy {
public:
    // Finds the copy for the current context and drawable; false when there is none.
    bool find();
    void forget();
    bool available() const { return copy_ != nullptr; }

    // Copies the rectangle (window pixels, origin bottom left) onto the window.
    void copy(int x, int y, int width, int height) const;

private:
    using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    CopyFunction copy_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

} // namespace eng
