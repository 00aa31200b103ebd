/*
 * Turns the mouse messages a window receives into a button state and reports to a listener. Each
 * message handler does the button's own part first, skips it while the state is disabled, and then
 * hands the message on to Window in either case. The latch in selected outlives the passing
 * states, and restingState brings it back for a toggle button. Held time is gathered in updateSelf
 * and spent in messageMouseDrag, so repeats need both to run.
 */
#include "Button.h"

#include "Listener.h"
#include "Manager.h"
#include "MouseCursor.h"
#include "Timer.h"

namespace ZGUI {

namespace {

constexpr double kRepeatDelay = 0.5;
constexpr double kRepeatInterval = 0.07;
constexpr int kHandCursor = 1;

} // namespace

void Button::setToggleButton(bool on) {
    toggleButton = on;
}

bool Button::getSelected() {
    return selected == 1;
}

void Button::setSelected(bool on) {
    // The latch is kept at 0 or 1, the values of STATE_UP and STATE_DOWN, so it can be copied
    // straight into state. The copy also replaces a disabled state.
    selected = on ? 1 : 0;
    state = selected;
}

void Button::setDragButton(bool on) {
    dragButton = on;
}

void Button::disable() {
    state = STATE_DISABLED;
}

void Button::enable() {
    state = STATE_UP;
}

bool Button::isEnabled() {
    return state != STATE_DISABLED;
}

int Button::getState() {
    return state;
}

void Button::setState(int s) {
    state = s;
}

void Button::setReleaseAnywhere(bool on) {
    releaseAnywhere = on;
}

void Button::setListener(Listener* l) {
    listener = l;
}

int Button::restingState() const {
    return toggleButton ? selected : STATE_UP;
}

void Button::showHand() {
    if (Manager::instanceExists()) {
        Manager::instance()->getMouseCursor()->setCursorType(kHandCursor);
    }
}

void Button::updateSelf() {
    Window::updateSelf();
    if (state != STATE_DISABLED && isMouseDownIn()) {
        repeatTimer += Timer::staticDeltaT;
    }
}

void Button::messageMouseMove(int x, int y, int b, bool moved) {
    if (state != STATE_DISABLED) {
        showHand();
    }
    Window::messageMouseMove(x, y, b, moved);
}

void Button::messageMouseDrag(int x, int y, int b, bool moved) {
    if (state != STATE_DISABLED) {
        bool inside = contains(x, y);
        if (dragButton || inside) {
            showHand();
        }
        if (listener) {
            listener->buttonDragged(x, y, this);
        }
        // Nothing clears repeatTimer on a press, so the first repeat can come as soon as the delay
        // has passed. After that, frames of 0.02 s gather 0.08 s in four steps, the first sum
        // above 0.07.
        if (getMouseDownTime() > kRepeatDelay && repeatTimer > kRepeatInterval && inside) {
            repeatTimer = 0;
            if (listener) {
                listener->buttonRepeat(this);
            }
        }
    }
    Window::messageMouseDrag(x, y, b, moved);
}

void Button::messageMouseEnter(int x, int y, int b) {
    if (state != STATE_DISABLED) {
        if (isMouseDownIn()) {
            // Coming back with the press still held shows the button down again. If b is not 0 and
            // the press is not this button's own, the state stays as it was.
            state = STATE_DOWN;
        } else if (b == 0) {
            state = restingState();
        }
    }
    Window::messageMouseEnter(x, y, b);
}

void Button::messageMouseExit(int x, int y, int b) {
    // A drag button that holds the press stays down while the pointer is outside it.
    if (state != STATE_DISABLED && !(isMouseDownIn() && dragButton)) {
        state = restingState();
    }
    Window::messageMouseExit(x, y, b);
}

void Button::messageMousePressed(int x, int y, int b) {
    if (state != STATE_DISABLED) {
        if (listener) {
            // Reported before the state changes, so the listener still reads the old one; whatever
            // state it sets is then replaced by down.
            listener->buttonPressed(this);
        }
        state = STATE_DOWN;
    }
    Window::messageMousePressed(x, y, b);
}

void Button::messageMouseReleased(int x, int y, int b) {
    if (state != STATE_DISABLED) {
        if (listener) {
            listener->buttonReleased(this);
        }
        if (toggleButton) {
            // Flips the latch, 0 to 1 and 1 to 0, after the listener has been told, so
            // buttonReleased still sees the old latch.
            selected = 1 - selected;
            state = selected;
        } else {
            state = STATE_UP;
        }
    }
    Window::messageMouseReleased(x, y, b);
}

void Button::messageMouseReleasedOut(int x, int y, int b) {
    if (state != STATE_DISABLED) {
        if (releaseAnywhere && listener) {
            listener->buttonReleased(this);
        }
        // The latch is not flipped here, so a toggle button returns to the look it had before the
        // press.
        state = restingState();
    }
    Window::messageMouseReleasedOut(x, y, b);
}

void Button::messageMouseDrop(int x, int y, int b) {
    if (state != STATE_DISABLED) {
        state = restingState();
    }
    Window::messageMouseDrop(x, y, b);
}

} // namespace ZGUI
