#pragma once

#include "KeyCode.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Positions are in design coordinates with the origin at the bottom left.
struct Touch {
    int id = 0;
    float x = 0, y = 0;
    float previousX = 0, previousY = 0;
};

struct MouseEvent {
    enum class Button { None = -1, Left = 0, Right = 1, Middle = 2 };
    float x = 0, y = 0; // design coordinates, origin bottom left
    Button button = Button::None;
    float scrollX = 0, scrollY = 0;
};

struct Acceleration {
    double x = 0, y = 0, z = 0; // in g
    double timestamp = 0;       // seconds
};

// One-by-one touch listener: a touch whose `onBegan` returns false is not
// followed; its moves and end are not delivered to this listener.
struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
};

struct MouseListener {
    std::function<void(const MouseEvent&)> onDown;
    std::function<void(const MouseEvent&)> onUp;
    std::function<void(const MouseEvent&)> onMove;
    std::function<void(const MouseEvent&)> onScroll;
};

struct KeyboardListener {
    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;
};

struct AccelerationListener {
    std::function<void(const Acceleration&)> onAcceleration;
};

// Hands input events to registered listeners, lower priority numbers first,
// equal priorities in the order of registration. Listeners are shared: the
// input hub keeps them alive until they are removed.
class InputHub {
public:
    void addListener(std::shared_ptr<TouchListener> listener, int priority);
    void addListener(std::shared_ptr<MouseListener> listener, int priority);
    void addListener(std::shared_ptr<KeyboardListener> listener, int priority);
    void addListener(std::shared_ptr<AccelerationListener> listener, int priority);

    // Removes a listener of any kind (no effect when it is not registered).
    void removeListener(const void* listener);
    void removeAllListeners();

    // Back ends call these with events already in design coordinates.
    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);
    void mouseDown(const MouseEvent& event);
    void mouseUp(const MouseEvent& event);
    void mouseMove(const MouseEvent& event);
    void mouseScroll(const MouseEvent& event);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    void acceleration(const Acceleration& value);

private:
    template <class L> struct Entry {
        std::shared_ptr<L> listener;
        int priority;
        std::vector<int> claimedTouches; // touch listeners only
    };
    template <class L>
    static void insert(std::vector<Entry<L>>& list, std::shared_ptr<L> listener, int priority);

    std::vector<Entry<TouchListener>> touch_;
    std::vector<Entry<MouseListener>> mouse_;
    std::vector<Entry<KeyboardListener>> keyboard_;
    std::vector<Entry<AccelerationListener>> acceleration_;
};

} // namespace eng
