#pragma once

namespace ZGUI {

// A colour of four floats 0..1; opaque white unless given.
struct Colour {
    Colour() = default;
    Colour(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

} // namespace ZGUI
