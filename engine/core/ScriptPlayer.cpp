/*
 * Replays a list of script events in step with the frame loop. Each poll hands the events that are
 * due to deliver, which sends touches through deliverTouch, passes keys and acceleration to the
 * input hub, and turns background, foreground and close into back-end signals. The tick counter
 * decides what is due and also supplies the acceleration timestamps, so poll must run once per
 * tick.
 */
#include "ScriptPlayer.h"

#include "FrameLoop.h"
#include "Log.h"
#include "Viewport.h"

namespace eng {

namespace {

const char* const kTag = "script";

// Script time runs at the headless frame rate whatever the back end.
constexpr double kTickSeconds = 1.0 / 60.0;

} // namespace

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)) {}

void ScriptPlayer::poll(FrameLoop& frameLoop, BackendSignals& signals) {
    const std::vector<ScriptEvent>& events = script_.events();
    // Events go out in list order and the first one with a later frame stops the loop. Using <=
    // means an event listed after a later-framed one still goes out, only late.
    while (next_ < events.size() && events[next_].frame <= tick_) {
        deliver(frameLoop, events[next_++], signals);
    }
    ++tick_;
    if (background_ && next_ == events.size() && !signals.quit) {
        // Nothing can bring the game back: stop rather than wait for ever.
        logLine(LogPriority::Warn, kTag, "the script ends in the background; closing");
        signals.quit = true;
    }
}

void ScriptPlayer::deliverTouch(FrameLoop& frameLoop, const ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    // Without a viewport the position cannot be converted. The touch is not remembered either, so
    // a later move of that finger starts afresh.
    if (!frameLoop.viewport()) {
        logLine(LogPriority::Warn, kTag, "a scripted touch came before there was a viewport; dropped");
        return;
    }
    Touch touch;
    touch.id = event.touchId;
    frameLoop.viewport()->frameToDesign(event.x, event.y, touch.x, touch.y);
    auto previous = touches_.find(event.touchId);
    // A begin ignores any leftover entry for the same id, so a new touch starts with previous
    // equal to current. Began at (10,20) then moved to (15,20) reports previous (10,20).
    bool known = previous != touches_.end() && event.kind != Kind::TouchBegan;
    touch.previousX = known ? previous->second.x : touch.x;
    touch.previousY = known ? previous->second.y : touch.y;
    InputHub& inputHub = frameLoop.input();
    switch (event.kind) {
    case Kind::TouchBegan:
        touches_[touch.id] = touch;
        inputHub.touchBegan(touch);
        break;
    case Kind::TouchMoved:
        touches_[touch.id] = touch;
        inputHub.touchMoved(touch);
        break;
    case Kind::TouchEnded:
        touches_.erase(touch.id);
        inputHub.touchEnded(touch);
        break;
    default:
        // Only cancelled touches reach this case, since deliver passes on no other kinds.
        touches_.erase(touch.id);
        inputHub.touchCancelled(touch);
        break;
    }
}

void ScriptPlayer::deliver(FrameLoop& frameLoop, const ScriptEvent& event, BackendSignals& signals) {
    using Kind = ScriptEvent::Kind;
    switch (event.kind) {
    case Kind::TouchBegan:
    case Kind::TouchMoved:
    case Kind::TouchEnded:
    case Kind::TouchCancelled:
        deliverTouch(frameLoop, event);
        break;
    case Kind::KeyPressed:
        frameLoop.input().keyPressed(event.key);
        break;
    case Kind::KeyReleased:
        frameLoop.input().keyReleased(event.key);
        break;
    case Kind::Acceleration: {
        Acceleration value = event.acceleration;
        // During poll tick_ is not yet advanced, so an event delivered at tick 30 is stamped 0.5
        // s.
        value.timestamp = double(tick_) * kTickSeconds;
        frameLoop.input().acceleration(value);
        break;
    }
    case Kind::Background:
        background_ = true;
        signals.enteredBackground = true;
        // The opposite signal is cleared so that, with both in one tick, the last one wins.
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
