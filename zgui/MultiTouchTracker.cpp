/*
 * Turns a stream of touch events into records that start in a map of active touches and end in a
 * list of finished ones. touchMessage creates and updates the records, finish is the one path from
 * map to list, and clearOld ages the list and times out silent touches. Two stored cursors let
 * callers walk either container over several calls, so code that removes an element first moves a
 * cursor standing on it. A walk begins with its reset call; before that the cursor stands at the
 * end and yields null.
 */
#include "MultiTouchTracker.h"

#include "DEvent.h"
#include "Timer.h"

namespace ZGUI {

namespace {

std::unique_ptr<MultiTouchTracker>& theInstance() {
    static std::unique_ptr<MultiTouchTracker> tracker;
    return tracker;
}

double totalTime() {
    return Timer::instance()->getTotalTime();
}

} // namespace

MultiTouchTracker* MultiTouchTracker::instance() {
    auto& tracker = theInstance();
    if (!tracker) {
        tracker.reset(new MultiTouchTracker());
    }
    return tracker.get();
}

void MultiTouchTracker::deleteInstance() {
    theInstance().reset();
}

MultiTouchTracker::MultiTouchTracker() : activeIterator_(active_.end()), finishedIterator_(finished_.end()) {}

void MultiTouchTracker::touchMessage(const DEvent& event) {
    const double now = totalTime();
    const int x = static_cast<int>(event.touchX);
    const int y = static_cast<int>(event.touchY);
    auto found = active_.find(event.id);
    if (found == active_.end()) {
        auto touch = std::make_unique<MultiTouch>();
        touch->id = event.id;
        touch->startX = x;
        touch->startY = y;
        touch->startTime = now;
        found = active_.emplace(event.id, std::move(touch)).first;
    }
    MultiTouch& touch = *found->second;
    touch.currentX = x;
    touch.currentY = y;
    touch.lastUpdateTime = now;
    // A touch whose first event already has phase 2 is still recorded: it is created above and
    // finished here, with equal start and end times.
    if (event.phase == 2) {
        finish(found, now);
    }
}

void MultiTouchTracker::finish(ActiveMap::iterator touch, double now) {
    touch->second->endTime = now;
    // Only ownership moves, so pointers handed out earlier stay valid; the emptied map entry is
    // erased below.
    finished_.push_back(std::move(touch->second));
    // An iteration in progress goes on past the touch that leaves.
    if (activeIterator_ == touch) {
        ++activeIterator_;
    }
    active_.erase(touch);
}

void MultiTouchTracker::clearOld() {
    const double now = totalTime();
    for (auto it = finished_.begin(); it != finished_.end();) {
        // A touch that ended at 10.0 is still kept at 13.0 and goes just after.
        if (now - (*it)->endTime > FINISHED_KEEP_SECONDS) {
            if (finishedIterator_ == it) {
                ++finishedIterator_;
            }
            it = finished_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = active_.begin(); it != active_.end(); ++it) {
        if (now - it->second->lastUpdateTime > STALE_SECONDS) {
            finish(it, now);
            // finish has erased the entry under it, so the loop cannot step on; other stale
            // touches wait for the next call.
            break;
        }
    }
}

void MultiTouchTracker::resetIterateTouches() {
    activeIterator_ = active_.begin();
}

MultiTouch* MultiTouchTracker::iterateTouches() {
    if (activeIterator_ == active_.end()) {
        return nullptr;
    }
    MultiTouch* touch = activeIterator_->second.get();
    ++activeIterator_;
    return touch;
}

void MultiTouchTracker::resetIterateFinishedTouches() {
    finishedIterator_ = finished_.begin();
}

MultiTouch* MultiTouchTracker::iterateFinishedTouches() {
    if (finishedIterator_ == finished_.end()) {
        return nullptr;
    }
    MultiTouch* touch = finishedIterator_->get();
    ++finishedIterator_;
    return touch;
}

} // namespace ZGUI
