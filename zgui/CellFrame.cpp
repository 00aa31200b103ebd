/*
 * Builds a rectangular border out of eight cells looked up once by name and drawn in two passes,
 * edges first and corners after. The cell sizes are read at each draw, and a cell that was not
 * found counts as size 0, so its neighbouring edges run on to the rectangle's side.
 */
#include "CellFrame.h"

#include "CellTiling.h"
#include "ImageMaps.h"

namespace ZGUI {

namespace {

// In the order of the Part enum, because the constructor uses one index for both.
const char* const kSuffixes[] = {"topleft", "top",        "topright", "left",
                                 "right",   "bottomleft", "bottom",   "bottomright"};

} // namespace

CellFrame::CellFrame(const std::string& prefix) {
    for (int part = 0; part < PART_COUNT; ++part) {
        cells[part] = ImageMaps::getPair(prefix + kSuffixes[part]);
    }
}

bool CellFrame::isComplete() const {
    for (CellPair* cell : cells) {
        if (!cell) {
            return false;
        }
    }
    return true;
}

void CellFrame::draw(int left, int top, int right, int bottom, float alpha) const {
    const PixelRect all = unclipped();
    // The edge fills the room between its two corners: from 0 to 100 with corners 16 wide, it runs
    // from 16 to 84.
    tileCellAcross(cells[TOP], left + cellWidth(cells[TOP_LEFT]), right - cellWidth(cells[TOP_RIGHT]), top,
                   alpha, all);
    tileCellAcross(cells[BOTTOM], left + cellWidth(cells[BOTTOM_LEFT]),
                   right - cellWidth(cells[BOTTOM_RIGHT]), bottom - cellHeight(cells[BOTTOM]), alpha, all);
    tileCellDown(cells[LEFT], left, top + cellHeight(cells[TOP_LEFT]),
                 bottom - cellHeight(cells[BOTTOM_LEFT]), alpha, all);
    tileCellDown(cells[RIGHT], right - cellWidth(cells[RIGHT]), top + cellHeight(cells[TOP_RIGHT]),
                 bottom - cellHeight(cells[BOTTOM_RIGHT]), alpha, all);
    blitCellClipped(cells[TOP_LEFT], left, top, alpha, all);
    blitCellClipped(cells[TOP_RIGHT], right - cellWidth(cells[TOP_RIGHT]), top, alpha, all);
    blitCellClipped(cells[BOTTOM_LEFT], left, bottom - cellHeight(cells[BOTTOM_LEFT]), alpha, all);
    blitCellClipped(cells[BOTTOM_RIGHT], right - cellWidth(cells[BOTTOM_RIGHT]),
                    bottom - cellHeight(cells[BOTTOM_RIGHT]), alpha, all);
}

} // namespace ZGUI
