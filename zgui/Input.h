#pragma once

#include "MouseMessage.h"

#include <deque>

namespace ZGUI {

// The toolkit's polled pointer, key, joystick and accelerometer state. Presses
// and releases wait in a short queue so that the pointer changes by at most one
// of them per frame.
class Input {
public:
    static constexpr int KEY_COUNT = 101; // toolkit key codes 0..100

    // The one input state, made on first use.
    static Input* instance();
    static void deleteInstance();

    // Queues a press or release at (x, y); a queue already holding two messages is emptied first.
    void messageLeftMouseDown(int x, int y);
    void messageLeftMouseUp(int x, int y);
    void messageMouseMove(int x, int y);
    // Once per frame: relative motion, then the oldest queued message takes effect.
    void update();

    int getMouseX() const { return mouseX_; }
    int getMouseY() const { return mouseY_; }
    bool isLeftMouseButtonDown() const { return leftButtonDown_; }
    // Relative motion, 0 until the pointer has moved.
    int getRelMouseX() const { return pointerMoved_ ? relX_ : 0; }
    int getRelMouseY() const { return pointerMoved_ ? relY_ : 0; }
    // Relative mode: switching it on moves the pointer to the screen centre and
    // hides the toolkit cursor; switching it off shows the cursor again.
    void setUseRelativeMouse(bool on);
    bool getUseRelativeMouse() const { return relativeMode_; }

    void mousePointerTo(int x, int y);
    void hideSystemPointer();

    // K key code of a toolkit key; K_KEY_NONE for keys outside 0..100.
    int keyToSDK(int key) const;
    // The first toolkit key whose K code is `code`; -1 when none.
    int keyFromSDK(int code) const;
    // True while the key is held; false for keys outside 0..100.
    bool isDown(int key) const;

    // The platform's one joystick (number 255) whatever n is.
    void enableJoystick(int n);
    void disableJoystick(int n);
    int joyX(int n) const;
    int joyY(int n) const;
    int joyToK(int n) const;

    // The last accelerometer event's axes, written by the window manager.
    float accelX = 0.0f;
    float accelY = 0.0f;
    float accelZ = 0.0f;

private:
    Input();
    void queueMessage(int type, int x, int y);
    void setCursorVisible(bool visible);

    int mouseX_ = 0;
    int mouseY_ = 0;
    int prevMouseX_ = 0;
    int prevMouseY_ = 0;
    int relX_ = 0;
    int relY_ = 0;
    bool relativeMode_ = false;
    bool pointerMoved_ = true;
    bool leftButtonDown_ = false;
    std::deque<MouseMessage> queue_;
    int keyMap_[KEY_COUNT];
};

} // namespace ZGUI
