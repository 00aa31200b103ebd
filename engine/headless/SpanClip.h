#pragma once

#include <algorithm>
#include <cstdint>

namespace eng {

// Narrows [first, last) to the steps i where w0 + step * i >= 0: the part of
// a row inside one edge, or of a span inside one side of a texture, found at
// once instead of testing every pixel.
inline void clipSpan(int64_t w0, int64_t step, int& first, int& last) {
    if (step == 0) {
        if (w0 < 0) {
            last = first;
        }
        return;
    }
    if (step > 0) {
        // Smallest i with step * i >= -w0.
        int64_t n = -w0;
        int64_t i = n >= 0 ? (n + step - 1) / step : -((-n) / step);
        first = int(std::max<int64_t>(first, i));
    } else {
        // Largest i with (-step) * i <= w0, plus one.
        int64_t d = -step;
        int64_t i = w0 >= 0 ? w0 / d : -((-w0 + d - 1) / d);
        last = int(std::min<int64_t>(last, i + 1));
    }
}

} // namespace eng
