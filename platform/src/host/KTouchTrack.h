#pragma once

// One active touch of the window: the layer's own track id and the engine's id of the touch.
struct KTouchTrack {
    int trackId = 0;
    int engineId = 0;
};
