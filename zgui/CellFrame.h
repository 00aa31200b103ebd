#pragma once

#include <string>

namespace ZGUI {

class CellPair;

// A frame drawn from eight named cells, prefix + "topleft", "top", "topright", "left", "right",
// "bottomleft", "bottom", "bottomright": the corners at the corners, the edges repeated between
// them and cut where they meet the next corner. The cells belong to the image-map registry.
class CellFrame {
public:
    // Looks the eight cells up; unknown ones are left out of the drawing.
    explicit CellFrame(const std::string& prefix);
    // Draws the frame over the rectangle (left, top)-(right, bottom).
    void draw(int left, int top, int right, int bottom, float alpha) const;
    // True when every cell was found.
    bool isComplete() const;

private:
    enum Part { TOP_LEFT, TOP, TOP_RIGHT, LEFT, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, PART_COUNT };
    CellPair* cells[PART_COUNT];
};

} // namespace ZGUI
