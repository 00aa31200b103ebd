/*
 * Advances the started timers by the shared frame time and drops those that report having fired.
 */
#include "EggTimers.h"

#include "EggTimer.h"
#include "Timer.h"

namespace ZGUI {

EggTimers* EggTimers::pinstance_ = nullptr;

EggTimers* EggTimers::instance() {
    if (!pinstance_) {
        pinstance_ = new EggTimers();
    }
    return pinstance_;
}

void EggTimers::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

void EggTimers::addTimer(EggTimer* timer) {
    timers_.push_back(timer);
}

void EggTimers::removeTimer(EggTimer* timer) {
    timers_.remove(timer);
}

void EggTimers::update() {
    // Erasing yields the next position, so only the other branch advances. A timer started from a
    // callback is appended to the list and is reached in this same pass.
    for (auto it = timers_.begin(); it != timers_.end();) {
        EggTimer* timer = *it;
        if (timer->update(Timer::staticDeltaT)) {
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace ZGUI
