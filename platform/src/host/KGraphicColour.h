#pragma once

#include <cstdint>

// A vertex colour as the renderer takes it: premultiplied by its alpha and
// truncated to bytes.
struct KGraphicColour {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    // (trunc(r a 255), trunc(g a 255), trunc(b a 255), trunc(a 255)), each
    // value first clamped to 0..1, so that an over-bright colour or blend
    // saturates instead of wrapping round.
    static KGraphicColour premultiplied(float r, float g, float b, float a);

    // The value clamped to 0..1; not-a-number counts as 0.
    static float clampUnit(float value);
};
