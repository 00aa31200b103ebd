#include "SdlBackend.h"

#include "Director.h"
#include "Image.h"
#include "Log.h"
#include "View.h"

#include <SDL.h>

namespace eng {

SdlBackend::~SdlBackend() {
    close();
}

bool SdlBackend::open(Director& director, int frameWidth, int frameHeight) {
    if (!window_.open("Goo", frameWidth, frameHeight, attributes_)) {
        return false;
    }
    target_.attach();
    window_.describeDisplay(director.device());
    audio_.open();
    return true;
}

void SdlBackend::syncFrameSize(Director& director) {
    View* view = director.view();
    int width = 0, height = 0;
    window_.drawableSize(width, height);
    if (view && width > 0 && height > 0 &&
        (view->frameWidth() != float(width) || view->frameHeight() != float(height))) {
        view->setFrameSize(float(width), float(height));
    }
}

BackendSignals SdlBackend::pollEvents(Director& director, long) {
    BackendSignals signals;
    syncFrameSize(director);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        input_.handle(event, director, window_, signals);
    }
    if (signals.enteredForeground) {
        pacer_.restart();
    }
    input_.finishFrame(director);
    return signals;
}

void SdlBackend::present() {
    window_.swap();
}

double SdlBackend::nextFrameDelta(double animationInterval) {
    return pacer_.next(animationInterval);
}

bool SdlBackend::saveScreenshot(const std::string& path) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!window_.isOpen() || !target_.readLastFrame(width, height, rgba)) {
        logLine(LogPriority::Error, "window", "no frame to save as " + path);
        return false;
    }
    for (size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        rgba[alpha] = 255;
    }
    return writePng(path, width, height, rgba);
}

void SdlBackend::close() {
    if (window_.isOpen()) {
        target_.detach();
    }
    input_.close();
    audio_.close();
    window_.close();
}

} // namespace eng
