#pragma once

#include <algorithm>
#include <limits>

namespace eng {

// A box in design coordinates, empty until a point is added.
struct DesignBox {
    float minX = std::numeric_limits<float>::infinity(), minY = minX;
    float maxX = -minX, maxY = -minX;

    void add(float x, float y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    bool empty() const { return !(minX <= maxX && minY <= maxY); }
    float area() const { return empty() ? 0 : (maxX - minX) * (maxY - minY); }
};

} // namespace eng
