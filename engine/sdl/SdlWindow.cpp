/*
 * Owns the SDL window and its OpenGL context, from starting SDL's subsystems to stopping them.
 * open() calls create() with the wanted frame buffer and, if that fails, with a plain one. A
 * non-null window_ then marks the window as open, and the other methods test it before they use
 * it.
 */
#include "SdlWindow.h"

#include "Device.h"
#include "Log.h"

#include <SDL.h>

namespace eng {

namespace {

const char* const kTag = "window";
// Start and stop use the same mask, because SDL counts the users of each subsystem.
const Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

} // namespace

SdlWindow::~SdlWindow() {
    close();
}

bool SdlWindow::open(const std::string& title, int width, int height, const GraphicsAttributes& attributes) {
    // A second open keeps the window as it is and ignores the new arguments.
    if (window_) {
        return true;
    }
    // The left button stands for finger 0 itself; SDL's synthetic copies would double every press.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        logFormat(LogPriority::Error, kTag, "SDL video cannot start: %s", SDL_GetError());
        return false;
    }
    if (create(title, width, height, attributes)) {
        return true;
    }
    logFormat(LogPriority::Warn, kTag, "the frame buffer asked for is not available (%s); trying a plain one",
              SDL_GetError());
    GraphicsAttributes plain;
    // The colour sizes stay at GraphicsAttributes' defaults.
    plain.alpha = plain.depth = plain.stencil = plain.multisamples = 0;
    if (create(title, width, height, plain)) {
        return true;
    }
    logFormat(LogPriority::Error, kTag, "cannot open a %dx%d OpenGL 2.1 window: %s", width, height,
              SDL_GetError());
    // window_ is null here, so close() would return early and leave the subsystems running.
    SDL_QuitSubSystem(kSubsystems);
    return false;
}

bool SdlWindow::create(const std::string& title, int width, int height,
                       const GraphicsAttributes& attributes) {
    // These attributes pick the pixel format, so they must be set before the window is created.
    // SDL keeps them between calls; the plain try therefore writes zeros for multisampling rather
    // than leaving the first try's values.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples > 0 ? attributes.multisamples : 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Leaves nothing behind, so open() can call create() again.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    // Wait for the display's refresh where the driver can; frame pacing does the rest.
    if (SDL_GL_SetSwapInterval(1) != 0) {
        // A refused interval means swaps do not wait, the one case where the sub-buffer copy is
        // looked for.
        subBuffer_.find();
    }
    return true;
}

void SdlWindow::close() {
    if (!window_) {
        return;
    }
    subBuffer_.forget();
    // The context goes before the window it draws to.
    if (context_) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(kSubsystems);
}

uint32_t SdlWindow::id() const {
    // SDL gives no window the id 0, so a closed window matches no event.
    return window_ ? SDL_GetWindowID(window_) : 0;
}

void SdlWindow::drawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) {
        SDL_GL_GetDrawableSize(window_, &width, &height);
    }
}

void SdlWindow::pointsToPixels(float x, float y, float& pixelX, float& pixelY) const {
    pixelX = x;
    pixelY = y;
    if (!window_) {
        return;
    }
    int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    SDL_GL_GetDrawableSize(window_, &pixelsWide, &pixelsHigh);
    // A zero size would mean dividing by zero, so the position then passes unchanged. With 800
    // points across 1200 pixels, x 100 gives 150.
    if (pointsWide > 0 && pointsHigh > 0) {
        pixelX = x * float(pixelsWide) / float(pointsWide);
        pixelY = y * float(pixelsHigh) / float(pointsHigh);
    }
}

void SdlWindow::show(int x, int y, int width, int height) {
    if (!window_) {
        return;
    }
    if (subBuffer_.available()) {
        subBuffer_.copy(x, y, width, height);
    } else {
        SDL_GL_SwapWindow(window_);
    }
}

void SdlWindow::describeDisplay(Device& device) const {
    // A closed window or a failed lookup uses display 0.
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (display < 0) {
        display = 0;
    }
    float diagonal = 0;
    if (SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0 && diagonal > 0) {
        device.setPixelsPerInch(diagonal);
    }
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        device.setScreenSize(mode.w, mode.h);
    }
}

} // namespace eng
