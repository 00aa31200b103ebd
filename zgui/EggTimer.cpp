/*
 * Counts ticks of time towards a length and fires a callback on reaching it; the EggTimers list
 * does the ticking.
 */
#include "EggTimer.h"

#include "EggTimers.h"

namespace ZGUI {

EggTimer::~EggTimer() {
    // The list holds plain pointers, so a running timer must leave it before it dies. The
    // existence check avoids creating a new list during shutdown.
    if (running_ && EggTimers::instanceExists()) {
        EggTimers::instance()->removeTimer(this);
    }
}

void EggTimer::setTimerLength(double seconds) {
    length_ = seconds;
    elapsed_ = 0;
}

void EggTimer::startTimer() {
    EggTimers::instance()->addTimer(this);
    running_ = true;
}

void EggTimer::stopTimer() {
    EggTimers::instance()->removeTimer(this);
    running_ = false;
}

bool EggTimer::update(double dt) {
    elapsed_ += dt;
    if (length_ <= elapsed_) {
        timerFired();
        return true;
    }
    return false;
}

} // namespace ZGUI
