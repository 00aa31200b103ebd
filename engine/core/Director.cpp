/*
 * Runs the current scene frame by frame and owns the back end, the view and the services around
 * them. drawFrame hands out finished HTTP work, updates audio, lets the scene draw into the
 * renderer, renders to the back end's target and presents. While drawing_ is set the scene's own
 * code is still on the stack, so replacing or dropping it waits until the frame has been
 * presented.
 */
#include "Director.h"

#include "AudioEngine.h"
#include "Backend.h"
#include "Device.h"
#include "FileSystem.h"
#include "HttpClient.h"
#include "Scene.h"
#include "TextureCache.h"
#include "UrlOpener.h"
#include "View.h"

#include <cmath>
#include <ctime>

namespace eng {

namespace {

Director* currentDirector = nullptr;

} // namespace

Director* Director::instance() {
    return currentDirector;
}

Director::Director(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), textureCache_(std::make_unique<TextureCache>()),
      device_(std::make_unique<Device>()), files_(std::make_unique<FileSystem>()),
      http_(std::make_unique<HttpClient>()), urls_(std::make_unique<UrlOpener>()) {
    currentDirector = this;
}

Director::~Director() {
    // Scenes go first, while instance() and the other members are still there for their
    // destructors to use.
    nextScene_.reset();
    scene_.reset();
    if (currentDirector == this) {
        currentDirector = nullptr;
    }
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (drawing_) {
        // The running scene is still inside its draw: switch once it returns.
        nextScene_ = std::move(scene);
        return;
    }
    scene_.reset();
    scene_ = std::move(scene);
}

void Director::end() {
    ended_ = true;
    nextScene_.reset();
    if (!drawing_) {
        scene_.reset();
    }
}

void Director::setAnimationInterval(double seconds) {
    // NaN, infinity, zero and negative values leave the interval as it was.
    if (std::isfinite(seconds) && seconds > 0) {
        animationInterval_ = seconds;
    }
}

void Director::setView(std::unique_ptr<View> view) {
    view_ = std::move(view);
}

void Director::drawFrame(double delta) {
    // A frame skipped here does nothing at all: finished HTTP work waits, audio is not updated and
    // framesDrawn_ stays put.
    if (!animating_ || !scene_) {
        return;
    }
    deltaTime_ = delta;
    http_->dispatchCompleted();
    audio().update(delta);

    drawing_ = true;
    scene_->draw(renderer_, Matrix4::identity(), 0);
    drawing_ = false;

    if (view_) {
        renderer_.render(backend_->renderTarget(), *view_);
    } else {
        renderer_.clearPending(); // nothing to draw into yet
    }
    backend_->present();
    ++framesDrawn_;

    // What the draw asked for, now that it has returned.
    if (ended_) {
        scene_.reset();
    } else if (nextScene_) {
        scene_.reset();
        scene_ = std::move(nextScene_);
    }
}

long Director::timeOfDay() const {
    return hasFixedTime_ ? fixedTime_ : long(std::time(nullptr));
}

AudioEngine& Director::audio() {
    return backend_->audio();
}

} // namespace eng
