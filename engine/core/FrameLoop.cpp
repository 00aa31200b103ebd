/*
 * Drives the game frame by frame and owns the services around it. drawFrame hands out finished
 * HTTP requests, updates sound, draws, renders and presents, in that order. While a draw is
 * running, run and end only record what was asked, and drawFrame carries it out afterwards.
 */
#include "FrameLoop.h"

#include "Backend.h"
#include "Device.h"
#include "FileSystem.h"
#include "FrameCallback.h"
#include "HttpClient.h"
#include "PictureStore.h"
#include "SoundPlayer.h"
#include "UrlOpener.h"
#include "Viewport.h"

#include <cmath>
#include <ctime>

namespace eng {

namespace {

FrameLoop* currentLoop = nullptr;

} // namespace

FrameLoop* FrameLoop::instance() {
    return currentLoop;
}

FrameLoop::FrameLoop(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), pictures_(std::make_unique<PictureStore>()),
      device_(std::make_unique<Device>()), files_(std::make_unique<FileSystem>()),
      http_(std::make_unique<HttpClient>()), urls_(std::make_unique<UrlOpener>()) {
    currentLoop = this;
}

// Callbacks go first by hand, while instance() still answers: left to member order, the renderer
// and input hub would be destroyed before the running callback.
FrameLoop::~FrameLoop() {
    nextCallback_.reset();
    callback_.reset();
    // A loop made later may have taken over the pointer, which must then stay.
    if (currentLoop == this) {
        currentLoop = nullptr;
    }
}

void FrameLoop::run(std::unique_ptr<FrameCallback> callback) {
    if (drawing_) {
        // The running frame callback is still inside its draw: switch once it returns.
        nextCallback_ = std::move(callback);
        return;
    }
    callback_.reset();
    callback_ = std::move(callback);
}

void FrameLoop::end() {
    ended_ = true;
    nextCallback_.reset();
    // Inside a draw the callback's own method is still executing, so deleting it here would
    // destroy the object under it.
    if (!drawing_) {
        callback_.reset();
    }
}

void FrameLoop::setFrameInterval(double seconds) {
    // The finite test also refuses NaN and infinity.
    if (std::isfinite(seconds) && seconds > 0) {
        frameInterval_ = seconds;
    }
}

void FrameLoop::setViewport(std::unique_ptr<Viewport> viewport) {
    viewport_ = std::move(viewport);
}

void FrameLoop::drawFrame(double delta) {
    // A paused loop skips HTTP dispatch too, so completions wait until frames resume.
    if (!framesRunning_ || !callback_) {
        return;
    }
    deltaTime_ = delta;
    http_->dispatchCompleted();
    sounds().update(delta);

    drawing_ = true;
    callback_->draw(renderer_, Matrix4::identity(), 0);
    drawing_ = false;

    if (viewport_) {
        renderer_.render(backend_->renderTarget(), *viewport_);
    } else {
        renderer_.clearPending(); // nothing to draw into yet
    }
    backend_->present();
    ++framesDrawn_;

    // What the draw asked for, now that it has returned.
    if (ended_) {
        // Tested before the switch, so end wins over a run requested in the same draw.
        callback_.reset();
    } else if (nextCallback_) {
        callback_.reset();
        callback_ = std::move(nextCallback_);
    }
}

// Unless fixed, this is the full value of std::time, not seconds since midnight.
long FrameLoop::timeOfDay() const {
    return hasFixedTime_ ? fixedTime_ : long(std::time(nullptr));
}

SoundPlayer& FrameLoop::sounds() {
    return backend_->sounds();
}

} // namespace eng
