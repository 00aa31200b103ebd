#pragma once

namespace eng {

// What is interpolated across a primitive, at one pixel centre or as a step
// per pixel: texture coordinates and colour channels (0..255).
struct PixelAttributes {
    float u = 0, v = 0, r = 0, g = 0, b = 0, a = 0;
};

} // namespace eng
