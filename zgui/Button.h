#pragma once

#include "Window.h"

namespace ZGUI {

class Listener;

// A push button: the state machine and the listener reports, drawing only its
// children. States: 0 up, 1 down, 2 over (only by setState), 3 disabled.
// While disabled it changes nothing and reports nothing. A toggle button
// latches down or up on each release inside; the latch is restored as its
// state when the pointer enters, leaves, drops or releases elsewhere.
class Button : public Window {
public:
    enum State { STATE_UP = 0, STATE_DOWN = 1, STATE_OVER = 2, STATE_DISABLED = 3 };

    Button() = default;
    ~Button() override = default;

    virtual void setToggleButton(bool on);
    // True when the latch is down.
    virtual bool getSelected();
    // Sets the latch and the state to match (true down, false up).
    virtual void setSelected(bool on);
    // A drag button keeps the hand cursor and its state while dragged off it.
    virtual void setDragButton(bool on);
    virtual void disable();
    // Back to up.
    virtual void enable();
    virtual bool isEnabled();
    virtual int getState();
    virtual void setState(int s);
    // A release away from the button also reports buttonReleased.
    virtual void setReleaseAnywhere(bool on);
    // The listener (not owned) that receives the button's reports; none for no reports.
    virtual void setListener(Listener* l);

    // The repeat timer grows on every frame in which the enabled button holds the press.
    void updateSelf() override;
    void messageMouseMove(int x, int y, int b, bool moved) override;
    // Every held frame: buttonDragged, then a buttonRepeat once held over 0.5 s
    // with more than 0.07 s gathered since the last, while the pointer is inside.
    void messageMouseDrag(int x, int y, int b, bool moved) override;
    void messageMouseEnter(int x, int y, int b) override;
    void messageMouseExit(int x, int y, int b) override;
    void messageMousePressed(int x, int y, int b) override;
    void messageMouseReleased(int x, int y, int b) override;
    void messageMouseReleasedOut(int x, int y, int b) override;
    void messageMouseDrop(int x, int y, int b) override;

    Listener* getListener() const { return listener; }
    double getRepeatTimer() const { return repeatTimer; }

protected:
    // Up, or the latch of a toggle button.
    int restingState() const;
    // The state as an index into four per-state looks; a state out of range reads as up.
    int lookIndex() const { return state >= STATE_UP && state <= STATE_DISABLED ? state : STATE_UP; }
    // Shows the hand while the pointer is over or drags the button.
    static void showHand();

    int state = STATE_UP;
    Listener* listener = nullptr;
    double repeatTimer = 0;
    bool dragButton = false;
    bool toggleButton = false;
    int selected = 0;
    bool releaseAnywhere = false;
};

} // namespace ZGUI
