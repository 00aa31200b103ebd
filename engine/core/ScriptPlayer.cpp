#include "ScriptPlayer.h"

#include "Director.h"
#include "Log.h"
#include "View.h"

namespace eng {

namespace {

const char* const kTag = "script";

// Script time runs at the headless frame rate whatever the back end.
constexpr double kTickSeconds = 1.0 / 60.0;

} // namespace

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)) {}

void ScriptPlayer::poll(Director& director, BackendSignals& signals) {
    const std::vector<ScriptEvent>& events = script_.events();
    while (next_ < events.size() && events[next_].frame <= tick_) {
        deliver(director, events[next_++], signals);
    }
    ++tick_;
    if (background_ && next_ == events.size() && !signals.quit) {
        // Nothing can bring the game back: stop rather than wait for ever.
        logLine(LogPriority::Warn, kTag, "the script ends in the background; closing");
        signals.quit = true;
    }
}

void ScriptPlayer::deliverTouch(Director& director, const ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    if (!director.view()) {
        logLine(LogPriority::Warn, kTag, "a scripted touch came before there was a view; dropped");
        return;
    }
    Touch touch;
    touch.id = event.touchId;
    director.view()->frameToDesign(event.x, event.y, touch.x, touch.y);
    auto previous = touches_.find(event.touchId);
    bool known = previous != touches_.end() && event.kind != Kind::TouchBegan;
    touch.previousX = known ? previous->second.x : touch.x;
    touch.previousY = known ? previous->second.y : touch.y;
    EventDispatcher& dispatcher = director.dispatcher();
    switch (event.kind) {
    case Kind::TouchBegan:
        touches_[touch.id] = touch;
        dispatcher.touchBegan(touch);
        break;
    case Kind::TouchMoved:
        touches_[touch.id] = touch;
        dispatcher.touchMoved(touch);
        break;
    case Kind::TouchEnded:
        touches_.erase(touch.id);
        dispatcher.touchEnded(touch);
        break;
    default:
        touches_.erase(touch.id);
        dispatcher.touchCancelled(touch);
        break;
    }
}

void ScriptPlayer::deliver(Director& director, const ScriptEvent& event, BackendSignals& signals) {
    using Kind = ScriptEvent::Kind;
    switch (event.kind) {
    case Kind::TouchBegan:
    case Kind::TouchMoved:
    case Kind::TouchEnded:
    case Kind::TouchCancelled:
        deliverTouch(director, event);
        break;
    case Kind::KeyPressed:
        director.dispatcher().keyPressed(event.key);
        break;
    case Kind::KeyReleased:
        director.dispatcher().keyReleased(event.key);
        break;
    case Kind::Acceleration: {
        Acceleration value = event.acceleration;
        value.timestamp = double(tick_) * kTickSeconds;
        director.dispatcher().acceleration(value);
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

} // namespace eng
