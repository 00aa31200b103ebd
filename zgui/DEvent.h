#pragma once

#include "KEvent.h"

namespace ZGUI {

// Toolkit event types. Types 8..11 exist only inside the toolkit.
enum DEventType {
    EVENT_INVALID = -1, // a platform type the toolkit has no type for
    EVENT_NONE = 0,
    EVENT_MOUSE_MOVE = 1,
    EVENT_MOUSE_UP = 2,
    EVENT_MOUSE_DOWN = 3,
    EVENT_CHARACTER = 4,
    EVENT_KEY_DOWN = 5,
    EVENT_KEY_UP = 6,
    EVENT_SCROLL_UP = 8,
    EVENT_SCROLL_DOWN = 9,
    EVENT_SCROLL_LEFT = 10,
    EVENT_SCROLL_RIGHT = 11,
    EVENT_PAUSE = 14,
    EVENT_TOUCH = 15,
    EVENT_ACCELEROMETER = 16,
    EVENT_AUX = 17,
};

// The event record every window and the game's callback receive. Fields a type
// does not carry keep their defaults; readers test `type` first.
class DEvent {
public:
    static constexpr int TYPE_COUNT = 106;

    // Type 0, no key.
    DEvent();
    // Built from a platform record, which is read and not kept; none gives the default event.
    explicit DEvent(const KEvent* event);

    // Builds the two type tables; only the first call does anything.
    static void initTypeMapping();
    // The platform type of a toolkit type; -1 when it has none or is out of range.
    static int typeToPlatform(long type);
    // The toolkit type of a platform type; EVENT_INVALID when it has none or is out of range.
    static int typeFromPlatform(long platformType);

    int type = EVENT_NONE;
    int x = 0;
    int y = 0;
    float accelX = 0.0f;
    float accelY = 0.0f;
    float accelZ = 0.0f;
    char character = 'a';
    int key = 100;   // toolkit key code; key events only
    long phase = -1; // touch events with phase 0, 1 or 2 only
    long id = 0;     // touch events: the platform's track id
    long touchId = 0;
    long touchIndex = 0;
    long touchCount = 0;
    long touchX = 0;
    long touchY = 0;
    long prevX = 0;
    long prevY = 0;
    long state = 0; // EVENT_AUX only
};

} // namespace ZGUI
