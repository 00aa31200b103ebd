/*
 * Ties the window, GL target, input, audio and frame pacing to the engine's frame loop. After
 * open(), pollEvents() brings the viewport to the window's size and passes events on, and
 * present() shows what the target has drawn since the last call.
 */
#include "SdlBackend.h"

#include "FrameLoop.h"
#include "Image.h"
#include "Log.h"
#include "Viewport.h"

#include <SDL.h>

namespace eng {

namespace {

// Window events after which the window may no longer show the last frame drawn.
bool losesPicture(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return true;
    default:
        return false;
    }
}

} // namespace

SdlBackend::~SdlBackend() {
    close();
}

bool SdlBackend::open(FrameLoop& frameLoop, int frameWidth, int frameHeight) {
    if (!window_.open("Goo", frameWidth, frameHeight, attributes_)) {
        return false;
    }
    // The target needs the window's GL context, so the window is opened first.
    target_.attach();
    target_.setKeepsBackBuffer(window_.keepsBackBuffer());
    window_.describeDisplay(frameLoop.device());
    audio_.open();
    return true;
}

void SdlBackend::syncFrameSize(FrameLoop& frameLoop) {
    Viewport* viewport = frameLoop.viewport();
    int width = 0, height = 0;
    window_.drawableSize(width, height);
    // A window without a size leaves the viewport as it was. Equal sizes are skipped, so
    // setFrameSize() is called only for a real change.
    if (viewport && width > 0 && height > 0 &&
        (viewport->frameWidth() != float(width) || viewport->frameHeight() != float(height))) {
        viewport->setFrameSize(float(width), float(height));
    }
}

BackendSignals SdlBackend::pollEvents(FrameLoop& frameLoop, long) {
    BackendSignals signals;
    syncFrameSize(frameLoop);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The back buffer comparison can't notice that the window itself lost its picture, so the
        // target is told to draw the next frame whole.
        if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.id() &&
            losesPicture(event.window)) {
            target_.redraw();
        }
        input_.handle(event, frameLoop, window_, signals);
    }
    if (signals.enteredForeground) {
        pacer_.restart();
    }
    input_.finishFrame(frameLoop);
    return signals;
}

void SdlBackend::present() {
    // Only what was drawn is shown: an unchanged frame was not drawn at all.
    PixelRect area;
    if (target_.takeDrawnFrame(area)) {
        window_.show(area.x, area.y, area.width, area.height);
        ++framesShown_;
    }
}

double SdlBackend::nextFrameDelta(double frameInterval) {
    return pacer_.next(frameInterval);
}

bool SdlBackend::saveScreenshot(const std::string& path) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // This fails until a frame has been finished while the target was capturing.
    if (!window_.isOpen() || !target_.readLastFrame(width, height, rgba)) {
        logLine(LogPriority::Error, "window", "no frame to save as " + path);
        return false;
    }
    // Blending also writes the frame's alpha, which the window doesn't show; left as it is, it
    // could make parts of the PNG see-through.
    for (size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        rgba[alpha] = 255;
    }
    return writePng(path, width, height, rgba);
}

void SdlBackend::close() {
    // The GL textures must be deleted while the context still exists, so this comes before
    // window_.close() and is skipped when no window is open.
    if (window_.isOpen()) {
        target_.detach();
    }
    input_.close();
    audio_.close();
    window_.close();
}

} // namespace eng
