#pragma once

namespace ZGUI {

class CellPair;

// A rectangle in window pixels, (x1, y1) included, (x2, y2) excluded.
struct PixelRect {
    int x1, y1, x2, y2;
    // The part shared with another rectangle (empty when they do not meet).
    PixelRect intersect(const PixelRect& other) const;
};

// A rectangle larger than any screen: no cut.
PixelRect unclipped();

// Pixel size of a named cell; 0 for none.
int cellWidth(CellPair* pair);
int cellHeight(CellPair* pair);

// Draws the cell unscaled with its top left at (x, y) and the given alpha, cut to the clip
// rectangle, in its map's blit colour. Nothing for none.
void blitCellClipped(CellPair* pair, int x, int y, float alpha, const PixelRect& clip);
// Repeats the cell from x1 towards x2 at y, the last copy cut at x2 (and everything to the clip).
void tileCellAcross(CellPair* pair, int x1, int x2, int y, float alpha, const PixelRect& clip);
// Repeats the cell from y1 towards y2 at x, the last copy cut at y2.
void tileCellDown(CellPair* pair, int x, int y1, int y2, float alpha, const PixelRect& clip);

} // namespace ZGUI
