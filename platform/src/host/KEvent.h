#pragma once

#include <cstdint>

// Event type codes of the platform layer's records.
enum KEventType : int64_t {
    K_EVENT_NONE = 0,
    K_EVENT_MOUSEMOVE = 1,
    K_EVENT_MOUSEUP = 2,
    K_EVENT_MOUSEDOWN = 3,
    K_EVENT_CHARACTER = 5,
    K_EVENT_KEYDOWN = 6,
    K_EVENT_KEYUP = 7,
    K_EVENT_TOUCH = 100,
    K_EVENT_ACCELEROMETER = 101,
    K_EVENT_AUX = 103,       // carries auxCode; never sent by this layer
    K_EVENT_DOUBLETAP = 106, // made only by the touch-conversion helpers
};

// Phases of a touch record.
enum KTouchPhase : int64_t {
    K_TOUCH_BEGAN = 0,
    K_TOUCH_MOVED = 1,
    K_TOUCH_ENDED = 2, // ended or cancelled
};

// One input event as the platform window hands it to its callback. Built on
// the handler's stack and valid only during the call. Every record starts
// zeroed; readers still test `type` first, since each type fills only its own fields.
struct KEvent {
    int64_t type = K_EVENT_NONE;
    int64_t mouseX = 0; // window pixels, origin top-left
    int64_t mouseY = 0;
    int64_t mouseButton = 0; // 1 = left
    char typedChar = 0;
    int64_t platformKeyCode = 0; // the engine's key code
    int32_t keyCode = 0;         // K key code (EKeyboardLayout); 100 = unknown key
    int64_t touchPhase = 0;      // KTouchPhase
    int64_t touchId = 0;         // the layer's own track id
    int64_t touchIndex = 0;      // position in the active-touch list
    int64_t touchCount = 0;      // active touches
    int64_t touchX = 0;          // window pixels, origin top-left
    int64_t touchY = 0;
    int64_t touchPrevX = 0;
    int64_t touchPrevY = 0;
    intptr_t touchRef = 0; // the track id again
    float accelX = 0;
    float accelY = 0;
    float accelZ = 0;
    int64_t auxCode = 0;
};
