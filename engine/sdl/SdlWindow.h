#pragma once

#include "Application.h"
#include "GlxSubBufferCopy.h"

#include <cstdint>
#include <string>

struct SDL_Window;

namespace eng {

class Device;

// The desktop window with its OpenGL context (compatibility profile, 2.1),
// resizable. The mouse is not turned into touches nor touches into the mouse,
// so every press arrives once.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Starts SDL's video and controller support and opens the window, `width`
    // by `height` window points, with its context current. The frame buffer
    // asked for is `attributes`, else a plain 24-bit one. False (with a log
    // line) when SDL, the window or the context cannot be had.
    bool open(const std::string& title, int width, int height, const GraphicsAttributes& attributes);
    // Destroys the context and the window and stops SDL's video.
    void close();
    bool isOpen() const { return window_ != nullptr; }

    // SDL's id of the window, 0 when closed.
    uint32_t id() const;
    // The size of the GL drawable in pixels (larger than the window on high-density screens).
    void drawableSize(int& width, int& height) const;
    // A position in window points as a position in drawable pixels.
    void pointsToPixels(float x, float y, float& pixelX, float& pixelY) const;

    // Whether show() leaves the back buffer as it was, so that a frame may redraw
    // only what changed. Only where swaps do not wait for the display anyway
    // (as under a virtual X server), so a copy shows frames just as a swap would.
    bool keepsBackBuffer() const { return subBuffer_.available(); }
    // Shows this rectangle (pixels, origin bottom left) of the frame drawn into
    // the back buffer: copied where the back buffer is kept, else the whole frame by a swap.
    void show(int x, int y, int width, int height);

    // Puts the pixels per inch and the size of the window's display into `device`;
    // figures SDL cannot tell are left as they are.
    void describeDisplay(Device& device) const;

private:
    // Opens the window and its context with these frame buffer attributes; false when either fails.
    bool create(const std::string& title, int width, int height, const GraphicsAttributes& attributes);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr; // SDL_GLContext
    GlxSubBufferCopy subBuffer_;
};

} // namespace eng
