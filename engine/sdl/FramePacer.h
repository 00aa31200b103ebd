#pragma once

#include <chrono>

namespace eng {

// Keeps frames at most one frame interval apart on the real clock.
class FramePacer {
public:
    // Waits until `interval` seconds have passed since the previous frame and
    // returns the seconds that did pass (the interval for the first frame).
    double next(double interval);
    // Forgets the previous frame, so time spent away (in the background) is not
    // handed to the game as one long frame.
    void restart() { started_ = false; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point previous_;
    bool started_ = false;
};

} // namespace eng
