#pragma once

namespace ZGUI {

// A one-shot timer: once started it is ticked each frame by EggTimers and
// calls `timerFired()` when its length has elapsed.
class EggTimer {
public:
    virtual ~EggTimer(); // a running timer leaves the list

    // Sets the length in seconds and clears the elapsed time.
    void setTimerLength(double seconds);
    void resetTimer() { elapsed_ = 0; }
    // Adds the timer to the ticked list.
    void startTimer();
    // Takes the timer off the list.
    void stopTimer();
    // Adds dt; true (after calling the callback) once the length is reached.
    bool update(double dt);

    bool isRunning() const { return running_; }
    double getElapsed() const { return elapsed_; }

protected:
    virtual void timerFired() = 0;

private:
    bool running_ = false;
    double length_ = 1.0;
    double elapsed_ = 0;
};

} // namespace ZGUI
