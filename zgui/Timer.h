#pragma once

#include <deque>
#include <string>

namespace ZGUI {

// The frame clock. Once per frame `update()` reads the platform game clock and
// publishes the frame time in `staticDeltaT` (seconds, clamped to 0.001..0.05
// and scaled by the speed factor), which every time-based part reads. It also
// keeps an average frame rate and a record of 60/30 frames-per-second switches.
class Timer {
public:
    static Timer* instance();
    static void deleteInstance();

    // The frame time of the current frame, seconds; 0 before the first update.
    static double staticDeltaT;
    static float staticDeltaTFloat;

    // Advances to the game clock's present reading. Called once per frame.
    void update();

    // This frame's published delta (scaled) and the clamped delta before scaling.
    double getDeltaT() const { return delta_; }
    double getOriginalDeltaT() const { return originalDelta_; }
    // The average frames per second over the last full 2 s period; 0 before the first.
    double getFrameRate() const { return frameRate_; }
    // The game clock's milliseconds at the last update.
    double getLastValue() const { return lastValue_; }
    // Sum of the raw (unclamped, unscaled) deltas, seconds.
    double getTotalTime() const { return totalTime_; }
    // The factor applied to the clamped delta.
    void setSpeed(double factor) { speed_ = factor; }
    void trackDeltaT(const std::string&) {}

    // Frames among the last 120 that switched between about 16 ms and about 32 ms.
    int countNumberOfFrameRateSwitches() const;
    // True when 8 or more of the last 120 frames were such switches.
    bool shouldSwitchToLowFrameRate() const { return switchCount_ >= switchThreshold_; }

    static bool isAprox16ms(double t) { return t >= 0.015 && t <= 0.018; }
    static bool isAprox32ms(double t) { return t >= 0.024 && t <= 0.049; }

private:
    Timer();
    void recordSwitch(bool switched);
    void accumulateFrameRate();

    static Timer* pinstance_;

    double originalDelta_ = 0;
    double delta_ = 0;
    double previousDelta_ = 0;
    double speed_ = 1.0;
    double lastValue_;
    double totalTime_ = 0;
    double frameRate_ = 0;
    double rateTime_ = 0;
    double rateSum_ = 0;
    int rateCount_ = 0;
    int historyLength_ = 120;
    int switchThreshold_ = 8;
    std::deque<bool> switchHistory_; // newest at the front
    int switchCount_ = 0;
};

} // namespace ZGUI
