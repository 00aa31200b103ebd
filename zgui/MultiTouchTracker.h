#pragma once

#include "MultiTouch.h"

#include <list>
#include <map>
#include <memory>

namespace ZGUI {

class DEvent;

// Every touch in progress by id, and the touches that ended in the last 3 s.
// Owns the touches; the pointers handed out stay valid until the touch is dropped.
class MultiTouchTracker {
public:
    static constexpr double FINISHED_KEEP_SECONDS = 3.0;
    static constexpr double STALE_SECONDS = 20.0;

    // The one tracker, made on first use.
    static MultiTouchTracker* instance();
    static void deleteInstance();

    // Records a touch event (type EVENT_TOUCH): starts, moves or ends the touch of its id.
    void touchMessage(const DEvent& event);
    // Drops finished touches older than 3 s and ends at most one touch silent for over 20 s.
    void clearOld();

    // Iterate the active touches in id order; none at the end.
    void resetIterateTouches();
    MultiTouch* iterateTouches();
    // Iterate the finished touches oldest first; none at the end.
    void resetIterateFinishedTouches();
    MultiTouch* iterateFinishedTouches();

private:
    using ActiveMap = std::map<long, std::unique_ptr<MultiTouch>>;
    using FinishedList = std::list<std::unique_ptr<MultiTouch>>;

    MultiTouchTracker();
    // Moves an active touch to the back of the finished list, ended now.
    void finish(ActiveMap::iterator touch, double now);

    ActiveMap active_;
    FinishedList finished_;
    ActiveMap::iterator activeIterator_;
    FinishedList::iterator finishedIterator_;
};

} // namespace ZGUI
