#pragma once

namespace ZGUI {

// One rectangle of an image map's picture, in picture pixels: (x1, y1) to (x2, y2), x2 and y2
// excluded.
struct Cell {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    int getWidth() const { return x2 - x1; }
    int getHeight() const { return y2 - y1; }
};

} // namespace ZGUI
