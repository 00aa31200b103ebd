#pragma once

#include "Backend.h"
#include "Events.h"
#include "InputScript.h"

#include <map>

namespace eng {

class FrameLoop;

// Replays an input script through the frame loop's input hub, one tick per
// poll, for any back end. Background, foreground and close lines come back as
// back-end signals.
class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script = {});

    // Delivers the lines of the current tick and adds their signals to
    // `signals`, then moves to the next tick. A script that leaves the game in
    // the background with no lines to come asks to quit.
    void poll(FrameLoop& frameLoop, BackendSignals& signals);

    // Ticks polled so far.
    long tick() const { return tick_; }

    // Delivers one event now, whatever its frame (for a driver that makes its events as it goes).
    void deliver(FrameLoop& frameLoop, const ScriptEvent& event, BackendSignals& signals);

private:
    void deliverTouch(FrameLoop& frameLoop, const ScriptEvent& event);

    InputScript script_;
    size_t next_ = 0;
    long tick_ = 0;
    bool background_ = false;
    std::map<int, Touch> touches_; // last position of each scripted finger, design coordinates
};

} // namespace eng
