#pragma once

#include "Rgba8.h"

#include <cstdint>

namespace eng {

// Positions carry 8 bits of sub-pixel precision, as GPUs do, so that the edge
// functions are exact and a shared edge splits pixels the same way from both sides.
constexpr int64_t kSubPixel = 256;

// A vertex placed in the frame.
struct ScreenVertex {
    int64_t x, y; // fixed point (kSubPixel a pixel), frame pixels, top left origin
    Rgba8 colour;
    float u, v;
};

} // namespace eng
