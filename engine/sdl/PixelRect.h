#pragma once

namespace eng {

// A rectangle of whole frame pixels, origin bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    long area() const { return empty() ? 0 : long(width) * long(height); }
    // Whether every pixel of `other` is inside (an empty one always is).
    bool contains(const PixelRect& other) const;
    // The smallest rectangle holding both (an empty one adds nothing).
    void unite(const PixelRect& other);
    // The part inside `other`.
    PixelRect clippedTo(const PixelRect& other) const;
    bool operator==(const PixelRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

} // namespace eng
