#pragma once

namespace ZGUI {

// One queued left-button change of the input state.
struct MouseMessage {
    enum Type { PRESS = 0, RELEASE = 1 };
    int type = PRESS;
    int x = 0;
    int y = 0;
};

} // namespace ZGUI
