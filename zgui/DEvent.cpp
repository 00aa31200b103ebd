/*
 * Turns platform event records into toolkit events. Two tables, filled once from a single list of
 * pairs, translate the types in both directions, and each lookup makes sure they are built. The
 * record constructor copies position, acceleration and character whatever the type, then adds the
 * fields that belong to key, touch or aux events.
 */
#include "DEvent.h"

#include "Input.h"

namespace ZGUI {

namespace {

// Indexed by toolkit type, with -1 for a type that has no counterpart. The contents mean nothing
// until tablesBuilt is true.
int toPlatform[DEvent::TYPE_COUNT];
int fromPlatform[DEvent::TYPE_COUNT];
bool tablesBuilt = false;

bool inRange(long index) {
    return index >= 0 && index < DEvent::TYPE_COUNT;
}

// Renumbers the aux code as the event's state. A code outside -1..3 gives 4, the same as -1.
long auxState(long auxCode) {
    switch (auxCode) {
    case -1:
        return 4;
    case 0:
        return 2;
    case 1:
        return 0;
    case 2:
        return 3;
    case 3:
        return 1;
    default:
        return 4;
    }
}

} // namespace

void DEvent::initTypeMapping() {
    if (tablesBuilt) {
        return;
    }
    // Statics start at zero, and 0 is EVENT_NONE, so without this fill an unmapped platform type
    // would pass for a real one.
    for (int i = 0; i < TYPE_COUNT; ++i) {
        toPlatform[i] = -1;
        fromPlatform[i] = EVENT_INVALID;
    }
    const struct {
        int type;
        int platform;
    } pairs[] = {
        {EVENT_NONE, K_EVENT_NONE},
        {EVENT_MOUSE_MOVE, K_EVENT_MOUSEMOVE},
        {EVENT_MOUSE_UP, K_EVENT_MOUSEUP},
        {EVENT_MOUSE_DOWN, K_EVENT_MOUSEDOWN},
        {EVENT_CHARACTER, K_EVENT_CHARACTER},
        {EVENT_KEY_DOWN, K_EVENT_KEYDOWN},
        {EVENT_KEY_UP, K_EVENT_KEYUP},
        {7, 8},
        {12, 12},
        {13, 13},
        {EVENT_PAUSE, 14},
        {EVENT_TOUCH, K_EVENT_TOUCH},
        {EVENT_ACCELEROMETER, K_EVENT_ACCELEROMETER},
        {EVENT_AUX, K_EVENT_AUX},
    };
    for (const auto& pair : pairs) {
        toPlatform[pair.type] = pair.platform;
    }
    // The inverse is derived from the first table, so one list serves both directions: toolkit
    // type 7 holds platform 8, hence fromPlatform[8] becomes 7. The range test skips the -1
    // entries, which would index before the array.
    for (int type = 0; type < TYPE_COUNT; ++type) {
        if (inRange(toPlatform[type])) {
            fromPlatform[toPlatform[type]] = type;
        }
    }
    tablesBuilt = true;
}

int DEvent::typeToPlatform(long type) {
    initTypeMapping();
    return inRange(type) ? toPlatform[type] : -1;
}

int DEvent::typeFromPlatform(long platformType) {
    initTypeMapping();
    return inRange(platformType) ? fromPlatform[platformType] : EVENT_INVALID;
}

DEvent::DEvent() {
    initTypeMapping();
}

DEvent::DEvent(const KEvent* event) : DEvent() {
    if (event == nullptr) {
        return;
    }
    // The switch below works on the translated type, so an unmapped record ends as EVENT_INVALID
    // with only the common fields filled.
    type = typeFromPlatform(event->type);
    x = static_cast<int>(event->mouseX);
    y = static_cast<int>(event->mouseY);
    accelX = event->accelX;
    accelY = event->accelY;
    accelZ = event->accelZ;
    character = event->typedChar;
    switch (type) {
    case EVENT_KEY_DOWN:
    case EVENT_KEY_UP:
        key = Input::instance()->keyFromSDK(event->keyCode);
        break;
    case EVENT_TOUCH:
        // A phase outside this range leaves the default -1, while the other touch fields are still
        // copied.
        if (event->touchPhase >= K_TOUCH_BEGAN && event->touchPhase <= K_TOUCH_ENDED) {
            phase = event->touchPhase;
        }
        id = static_cast<long>(event->touchRef);
        touchId = event->touchId;
        touchIndex = event->touchIndex;
        touchCount = event->touchCount;
        touchX = event->touchX;
        touchY = event->touchY;
        prevX = event->touchPrevX;
        prevY = event->touchPrevY;
        break;
    case EVENT_AUX:
        state = auxState(event->auxCode);
        break;
    default:
        break;
    }
}

} // namespace ZGUI
