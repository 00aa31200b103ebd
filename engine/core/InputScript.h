#pragma once

#include "Events.h"
#include "KeyCode.h"

#include <string>
#include <vector>

namespace eng {

// One timed line of a headless input script (the format is in README.md).
struct ScriptEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        KeyPressed,
        KeyReleased,
        Acceleration,
        Background,
        Foreground,
        Close
    };
    long frame = 0;
    Kind kind = Kind::Close;
    int touchId = 0;
    float x = 0, y = 0; // frame pixels, origin top left
    KeyCode key = KeyCode::None;
    Acceleration acceleration;
};

// A script of timed input: events sorted by frame, lines of one frame in
// their written order.
class InputScript {
public:
    // Parses a script; false with `error` naming the line on a bad one.
    static bool parse(const std::string& text, InputScript& out, std::string& error);
    // Reads and parses a script file; false with `error` set.
    static bool load(const std::string& path, InputScript& out, std::string& error);

    const std::vector<ScriptEvent>& events() const { return events_; }

private:
    std::vector<ScriptEvent> events_;
};

} // namespace eng
