#pragma once

namespace ZGUI {

// Turns a rate per second into whole counts per frame, carrying the remainder
// from frame to frame so that no fraction is lost.
class EmitTimer {
public:
    explicit EmitTimer(double rate) : rate_(rate) {}

    void setRate(double rate) { rate_ = rate; }
    // With randomising on, each frame's time is scaled by a random 0.2..1.8.
    void setRandomize(bool on) { randomize_ = on; }
    // Sets the carried time to a random value in 0..1/rate.
    void randomizeNextEmitTime();
    // The whole number to emit this frame (0 with a rate of 0 or less).
    int update();

    double getCarried() const { return carried_; }

private:
    double rate_;
    double carried_ = 0;
    bool randomize_ = false;
};

} // namespace ZGUI
