/*
 * Draws a horizontal strip from two end cells and a repeated middle one. Parts without a cell have
 * size 0, so the middle then reaches that end.
 */
#include "CellRow.h"

#include "CellTiling.h"
#include "ImageMaps.h"

#include <algorithm>

namespace ZGUI {

namespace {

CellPair* lookUp(const std::string& name) {
    return name.empty() ? nullptr : ImageMaps::getPair(name);
}

} // namespace

void CellRow::setCells(const std::string& leftName, const std::string& middleName,
                       const std::string& rightName) {
    left = lookUp(leftName);
    middle = lookUp(middleName);
    right = lookUp(rightName);
}

int CellRow::getHeight() const {
    return std::max({cellHeight(left), cellHeight(middle), cellHeight(right)});
}

void CellRow::draw(int x1, int x2, int y, float alpha, const PixelRect& clip) const {
    // Narrows the clip only sideways, so end cells wider than the row are cut at x1 and x2.
    const PixelRect row = clip.intersect({x1, clip.y1, x2, clip.y2});
    const int leftEnd = x1 + cellWidth(left);
    const int rightStart = x2 - cellWidth(right);
    tileCellAcross(middle, leftEnd, rightStart, y, alpha, row);
    blitCellClipped(left, x1, y, alpha, row);
    // Drawn last, so in a row too short for both ends the right one covers the left.
    blitCellClipped(right, rightStart, y, alpha, row);
}

} // namespace ZGUI
