/*
 * Holds each frame back until a full interval after the previous one, then reports the time that
 * really passed as the step.
 */
#include "FramePacer.h"

#include <thread>

namespace eng {

double FramePacer::next(double interval) {
    Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        previous_ = now;
        return interval;
    }
    auto due =
        previous_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    if (now < due) {
        std::this_thread::sleep_until(due);
        // The sleep can overrun, so the clock is read again.
        now = Clock::now();
    }
    double passed = std::chrono::duration<double>(now - previous_).count();
    previous_ = now;
    return passed;
}

} // namespace eng
