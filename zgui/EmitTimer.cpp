/*
 * Converts frame time into whole emission counts at a given rate.
 */
#include "EmitTimer.h"

#include "Timer.h"
#include "ZGUIRandom.h"

namespace ZGUI {

void EmitTimer::randomizeNextEmitTime() {
    carried_ = rate_ > 0 ? randomDouble0to1() / rate_ : 0;
}

int EmitTimer::update() {
    double t = Timer::staticDeltaT;
    if (randomize_) {
        t *= randomDouble(0.2, 1.8);
    }
    if (rate_ <= 0) {
        return 0;
    }
    // At rate 10 with t 0.25 and nothing carried, 2.5 is cut to 2 and 0.05 seconds carry over.
    int n = int((t + carried_) * rate_);
    carried_ = t + carried_ - n / rate_;
    return n;
}

} // namespace ZGUI
