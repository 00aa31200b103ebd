#include "ZGUIRandom.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace ZGUI {

double randomDouble0to1() {
    return double(std::rand()) / double(RAND_MAX);
}

double randomDouble(double lo, double hi) {
    return lo + (hi - lo) * randomDouble0to1();
}

int randomInt(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    // Without bias: draw enough rand() digits to cover the span, and reject the
    // top part of the drawn range that does not hold a whole number of spans.
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo));
    const uint64_t base = uint64_t(RAND_MAX) + 1;
    for (;;) {
        uint64_t range = 1;
        uint64_t value = 0;
        while (range < span) {
            value = value * base + uint64_t(std::rand());
            range *= base;
        }
        if (value < range - range % span) {
            return int(int64_t(lo) + int64_t(value % span));
        }
    }
}

double randomAngle(double centre, double spread) {
    double angle = randomDouble(centre - spread, centre + spread);
    angle -= 360.0 * std::floor(angle / 360.0);
    // A tiny negative angle rounds up to exactly 360.
    return angle >= 360.0 ? 0.0 : angle;
}

} // namespace ZGUI
