#pragma once

#include <cstdint>

namespace eng {

// The renderer's textured, coloured vertex: 24 bytes.
struct Vertex {
    float x, y, z;
    uint8_t r, g, b, a;
    float u, v;
};
static_assert(sizeof(Vertex) == 24, "vertices are 24 bytes");

} // namespace eng
