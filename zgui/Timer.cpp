/*
 * Measures the time between update() calls and publishes it, clamped and scaled, in the static
 * deltas. The same call feeds the switch history and the frame-rate average.
 */
#include "Timer.h"

#include "KMiscTools.h"

#include <algorithm>

namespace ZGUI {

namespace {
constexpr double kMinDelta = 0.001;
constexpr double kMaxDelta = 0.05;
constexpr double kRatePeriod = 2.0;
} // namespace

Timer* Timer::pinstance_ = nullptr;
double Timer::staticDeltaT = 0;
float Timer::staticDeltaTFloat = 0;

Timer* Timer::instance() {
    if (!pinstance_) {
        pinstance_ = new Timer();
    }
    return pinstance_;
}

void Timer::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

// historyLength_ must stay declared before switchHistory_, since members are initialised in
// declaration order.
Timer::Timer() : lastValue_(KMiscTools::getMilliseconds()), switchHistory_(historyLength_, false) {}

void Timer::update() {
    double now = KMiscTools::getMilliseconds();
    double raw = (now - lastValue_) / 1000.0;
    totalTime_ += raw;
    previousDelta_ = delta_;

    // After a 3 s stall total time grows by 3, but the frame advances by only 0.05 at speed 1.
    originalDelta_ = std::clamp(raw, kMinDelta, kMaxDelta);
    delta_ = speed_ * originalDelta_;
    staticDeltaT = delta_;
    staticDeltaTFloat = float(delta_);
    lastValue_ = now;

    recordSwitch((isAprox16ms(previousDelta_) && isAprox32ms(delta_)) ||
                 (isAprox32ms(previousDelta_) && isAprox16ms(delta_)));
    accumulateFrameRate();
}

void Timer::recordSwitch(bool switched) {
    // The oldest entry is uncounted before it drops out, so switchCount_ always equals the number
    // of true entries and needs no scan.
    if (switchHistory_.back()) {
        --switchCount_;
    }
    switchHistory_.pop_back();
    switchHistory_.push_front(switched);
    if (switched) {
        ++switchCount_;
    }
}

void Timer::accumulateFrameRate() {
    if (originalDelta_ <= 0) {
        return;
    }
    ++rateCount_;
    rateTime_ += originalDelta_;
    rateSum_ += 1.0 / originalDelta_;
    if (rateTime_ > kRatePeriod) {
        // The mean of the per-frame rates: frames of 0.016 and 0.032 s average 62.5 and 31.25,
        // about 46.9.
        frameRate_ = rateSum_ / rateCount_;
        rateTime_ = 0;
        rateSum_ = 0;
        rateCount_ = 0;
    }
}

int Timer::countNumberOfFrameRateSwitches() const {
    return int(std::count(switchHistory_.begin(), switchHistory_.end(), true));
}

} // namespace ZGUI
