#pragma once

#include <cstddef>
#include <list>

namespace ZGUI {

class EggTimer;

// The running one-shot timers, ticked once per frame by the window manager.
// Holds the timers without owning them.
class EggTimers {
public:
    static EggTimers* instance();
    static bool instanceExists() { return pinstance_ != nullptr; }
    static void deleteInstance();

    void addTimer(EggTimer* timer);
    // Removes every entry of the timer.
    void removeTimer(EggTimer* timer);
    // Ticks each timer with the frame time; one that fires leaves the list
    // (its running flag stays set).
    void update();

    size_t size() const { return timers_.size(); }

private:
    EggTimers() = default;
    static EggTimers* pinstance_;
    std::list<EggTimer*> timers_;
};

} // namespace ZGUI
