#include "EmitTimer.h"

#include "Timer.h"

#include <cstdlib>

namespace ZGUI {

namespace {
double random0to1() {
    return double(std::rand()) / double(RAND_MAX);
}
} // namespace

void EmitTimer::randomizeNextEmitTime() {
    carried_ = rate_ > 0 ? random0to1() / rate_ : 0;
}

int EmitTimer::update() {
    double t = Timer::staticDeltaT;
    if (randomize_) {
        t *= 0.2 + 1.6 * random0to1();
    }
    if (rate_ <= 0) {
        return 0;
    }
    int n = int((t + carried_) * rate_);
    carried_ = t + carried_ - n / rate_;
    return n;
}

} // namespace ZGUI
