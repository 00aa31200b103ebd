#include "HeadlessBackend.h"

#include "Director.h"
#include "Image.h"
#include "Log.h"
#include "View.h"

namespace eng {

HeadlessBackend::HeadlessBackend(InputScript script) : script_(std::move(script)) {}

bool HeadlessBackend::open(Director&, int frameWidth, int frameHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) {
        logFormat(LogPriority::Error, "headless", "bad frame size %dx%d", frameWidth, frameHeight);
        return false;
    }
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    return true;
}

double HeadlessBackend::nextFrameDelta(double) {
    return kFrameSeconds;
}

BackendSignals HeadlessBackend::pollEvents(Director& director, long) {
    BackendSignals signals;
    const std::vector<ScriptEvent>& events = script_.events();
    while (nextEvent_ < events.size() && events[nextEvent_].frame <= tick_) {
        deliver(director, events[nextEvent_++], signals);
    }
    ++tick_;
    if (background_ && nextEvent_ == events.size() && !signals.quit) {
        // Nothing can bring the game back: stop rather than spin for ever.
        logLine(LogPriority::Warn, "headless", "the script ends in the background; closing");
        signals.quit = true;
    }
    return signals;
}

void HeadlessBackend::deliver(Director& director, const ScriptEvent& event, BackendSignals& signals) {
    using Kind = ScriptEvent::Kind;
    EventDispatcher& dispatcher = director.dispatcher();
    switch (event.kind) {
    case Kind::TouchBegan:
    case Kind::TouchMoved:
    case Kind::TouchEnded:
    case Kind::TouchCancelled: {
        Touch touch;
        touch.id = event.touchId;
        if (director.view()) {
            director.view()->frameToDesign(event.x, event.y, touch.x, touch.y);
        } else {
            touch.x = event.x;
            touch.y = float(frameHeight_) - event.y;
        }
        auto previous = touches_.find(event.touchId);
        bool known = previous != touches_.end() && event.kind != Kind::TouchBegan;
        touch.previousX = known ? previous->second.x : touch.x;
        touch.previousY = known ? previous->second.y : touch.y;
        if (event.kind == Kind::TouchBegan) {
            touches_[touch.id] = touch;
            dispatcher.touchBegan(touch);
        } else if (event.kind == Kind::TouchMoved) {
            touches_[touch.id] = touch;
            dispatcher.touchMoved(touch);
        } else {
            touches_.erase(touch.id);
            if (event.kind == Kind::TouchEnded) {
                dispatcher.touchEnded(touch);
            } else {
                dispatcher.touchCancelled(touch);
            }
        }
        break;
    }
    case Kind::KeyPressed:
        dispatcher.keyPressed(event.key);
        break;
    case Kind::KeyReleased:
        dispatcher.keyReleased(event.key);
        break;
    case Kind::Acceleration: {
        Acceleration value = event.acceleration;
        value.timestamp = double(tick_) * kFrameSeconds;
        dispatcher.acceleration(value);
        break;
    }
    case Kind::Background:
        background_ = true;
        signals.enteredBackground = true;
        signals.enteredForeground = false;
        break;
    case Kind::Foreground:
        background_ = false;
        signals.enteredForeground = true;
        signals.enteredBackground = false;
        break;
    case Kind::Close:
        signals.quit = true;
        break;
    }
}

bool HeadlessBackend::saveScreenshot(const std::string& path) {
    if (!rasteriser_.hasFrame()) {
        logLine(LogPriority::Error, "headless", "no frame was rasterised; no screenshot written to " + path);
        return false;
    }
    return writePng(path, rasteriser_.width(), rasteriser_.height(), rasteriser_.pixels());
}

} // namespace eng
