#include "Events.h"

#include <algorithm>

namespace eng {

namespace {

// Calls `deliver` on each listener of `list` in priority order. The list is
// read from a snapshot, so listeners may add or remove listeners meanwhile;
// one removed during the dispatch is not called any more.
template <class Entry, class Deliver> void forEachListener(std::vector<Entry>& list, Deliver deliver) {
    std::vector<decltype(Entry::listener)> snapshot;
    snapshot.reserve(list.size());
    for (const Entry& entry : list) {
        snapshot.push_back(entry.listener);
    }
    for (const auto& listener : snapshot) {
        auto live = std::find_if(list.begin(), list.end(),
                                 [&](const Entry& entry) { return entry.listener == listener; });
        if (live != list.end()) {
            deliver(*live);
        }
    }
}

// Calls the handler `hook` of each listener of `list` that has one with `value`.
template <class Entry, class Hook, class Value>
void callEach(std::vector<Entry>& list, Hook hook, const Value& value) {
    forEachListener(list, [&](Entry& entry) {
        const auto& handler = (*entry.listener).*hook;
        if (handler) {
            handler(value);
        }
    });
}

template <class Entry> bool removeFrom(std::vector<Entry>& list, const void* listener) {
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const Entry& entry) { return entry.listener.get() == listener; });
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

// Forgets the claim of `id` on `claimed`; true when there was one.
bool dropClaim(std::vector<int>& claimed, int id) {
    auto found = std::find(claimed.begin(), claimed.end(), id);
    if (found == claimed.end()) {
        return false;
    }
    claimed.erase(found);
    return true;
}

// Ends a touch for the listeners that followed it: each loses its claim and
// has its handler `hook` called, when it has one.
template <class Entry, class Hook> void finishTouch(std::vector<Entry>& list, Hook hook, const Touch& touch) {
    forEachListener(list, [&](Entry& entry) {
        auto listener = entry.listener;
        if (dropClaim(entry.claimedTouches, touch.id) && (*listener).*hook) {
            ((*listener).*hook)(touch);
        }
    });
}

} // namespace

template <class L>
void InputHub::insert(std::vector<Entry<L>>& list, std::shared_ptr<L> listener, int priority) {
    if (!listener) {
        return;
    }
    removeFrom(list, listener.get());
    auto after = std::upper_bound(list.begin(), list.end(), priority,
                                  [](int p, const Entry<L>& entry) { return p < entry.priority; });
    list.insert(after, Entry<L>{std::move(listener), priority, {}});
}

void InputHub::addListener(std::shared_ptr<TouchListener> listener, int priority) {
    insert(touch_, std::move(listener), priority);
}

void InputHub::addListener(std::shared_ptr<MouseListener> listener, int priority) {
    insert(mouse_, std::move(listener), priority);
}

void InputHub::addListener(std::shared_ptr<KeyboardListener> listener, int priority) {
    insert(keyboard_, std::move(listener), priority);
}

void InputHub::addListener(std::shared_ptr<AccelerationListener> listener, int priority) {
    insert(acceleration_, std::move(listener), priority);
}

void InputHub::removeListener(const void* listener) {
    removeFrom(touch_, listener) || removeFrom(mouse_, listener) || removeFrom(keyboard_, listener) ||
        removeFrom(acceleration_, listener);
}

void InputHub::removeAllListeners() {
    touch_.clear();
    mouse_.clear();
    keyboard_.clear();
    acceleration_.clear();
}

void InputHub::touchBegan(const Touch& touch) {
    forEachListener(touch_, [&](Entry<TouchListener>& entry) {
        auto listener = entry.listener;
        // A listener with no began handler follows every touch.
        bool follows = listener->onBegan ? listener->onBegan(touch) : true;
        // The callback may have changed the list: find the entry again.
        auto live = std::find_if(touch_.begin(), touch_.end(),
                                 [&](const Entry<TouchListener>& e) { return e.listener == listener; });
        if (follows && live != touch_.end()) {
            dropClaim(live->claimedTouches, touch.id);
            live->claimedTouches.push_back(touch.id);
        }
    });
}

void InputHub::touchMoved(const Touch& touch) {
    forEachListener(touch_, [&](Entry<TouchListener>& entry) {
        const auto& claimed = entry.claimedTouches;
        if (entry.listener->onMoved && std::find(claimed.begin(), claimed.end(), touch.id) != claimed.end()) {
            entry.listener->onMoved(touch);
        }
    });
}

void InputHub::touchEnded(const Touch& touch) {
    finishTouch(touch_, &TouchListener::onEnded, touch);
}

void InputHub::touchCancelled(const Touch& touch) {
    finishTouch(touch_, &TouchListener::onCancelled, touch);
}

void InputHub::mouseDown(const MouseEvent& event) {
    callEach(mouse_, &MouseListener::onDown, event);
}

void InputHub::mouseUp(const MouseEvent& event) {
    callEach(mouse_, &MouseListener::onUp, event);
}

void InputHub::mouseMove(const MouseEvent& event) {
    callEach(mouse_, &MouseListener::onMove, event);
}

void InputHub::mouseScroll(const MouseEvent& event) {
    callEach(mouse_, &MouseListener::onScroll, event);
}

void InputHub::keyPressed(KeyCode key) {
    callEach(keyboard_, &KeyboardListener::onPressed, key);
}

void InputHub::keyReleased(KeyCode key) {
    callEach(keyboard_, &KeyboardListener::onReleased, key);
}

void InputHub::acceleration(const Acceleration& value) {
    callEach(acceleration_, &AccelerationListener::onAcceleration, value);
}

} // namespace eng
