/*
 * Rectangle arithmetic for redraw areas and scissors, in which right and top edges are exclusive.
 */
#include "PixelRect.h"

#include <algorithm>

namespace eng {

bool PixelRect::contains(const PixelRect& other) const {
    return other.empty() || (other.x >= x && other.y >= y && other.x + other.width <= x + width &&
                             other.y + other.height <= y + height);
}

void PixelRect::unite(const PixelRect& other) {
    if (other.empty()) {
        return;
    }
    if (empty()) {
        *this = other;
        return;
    }
    // Both far edges are found before x and y change: {0, 0, 2, 2} with {5, 5, 1, 1} gives {0, 0,
    // 6, 6}.
    int right = std::max(x + width, other.x + other.width);
    int top = std::max(y + height, other.y + other.height);
    x = std::min(x, other.x);
    y = std::min(y, other.y);
    width = right - x;
    height = top - y;
}

PixelRect PixelRect::clippedTo(const PixelRect& other) const {
    PixelRect clip;
    clip.x = std::max(x, other.x);
    clip.y = std::max(y, other.y);
    // Rectangles that don't meet would give a negative width; it becomes 0, so the result is
    // empty.
    clip.width = std::max(0, std::min(x + width, other.x + other.width) - clip.x);
    clip.height = std::max(0, std::min(y + height, other.y + other.height) - clip.y);
    return clip;
}

} // namespace eng
