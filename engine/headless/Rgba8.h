#pragma once

#include <cstdint>

namespace eng {

// One RGBA8 pixel or source colour, channels as stored (premultiplied when the picture is).
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool isClear() const { return (r | g | b | a) == 0; }
    bool operator==(const Rgba8& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

} // namespace eng
