/*
 * Measures and draws named cells, singly or repeated along a line. Every size query and blit goes
 * through mapAtCell, which selects the cell on its map first, since one map can serve many pairs.
 * The tiling functions narrow the clip along their own axis and leave the cutting to
 * blitCellClipped.
 */
#include "CellTiling.h"

#include "CellPair.h"
#include "ImageMap.h"

#include <algorithm>

namespace ZGUI {

namespace {

constexpr int kFar = 1 << 24;

// The pair's map with the pair's cell chosen on it; null without a pair or a map.
ImageMap* mapAtCell(CellPair* pair) {
    ImageMap* map = pair ? pair->getImageMap() : nullptr;
    if (map) {
        pair->setCell();
    }
    return map;
}

} // namespace

PixelRect PixelRect::intersect(const PixelRect& other) const {
    return {std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2), std::min(y2, other.y2)};
}

PixelRect unclipped() {
    return {-kFar, -kFar, kFar, kFar};
}

int cellWidth(CellPair* pair) {
    ImageMap* map = mapAtCell(pair);
    return map ? map->getCellWidth() : 0;
}

int cellHeight(CellPair* pair) {
    ImageMap* map = mapAtCell(pair);
    return map ? map->getCellHeight() : 0;
}

void blitCellClipped(CellPair* pair, int x, int y, float alpha, const PixelRect& clip) {
    // An empty clip ends the call before the map is touched.
    ImageMap* map = clip.x1 < clip.x2 && clip.y1 < clip.y2 ? mapAtCell(pair) : nullptr;
    if (!map) {
        return;
    }
    map->setClip(true, clip.x1, clip.y1, clip.x2, clip.y2);
    map->blitAlphaRectFx(x, y, 0, 1, alpha, false, false);
    // The clip is switched off again so that it does not cut later drawing from the same map.
    map->setClip(false, 0, 0, 0, 0);
}

void tileCellAcross(CellPair* pair, int x1, int x2, int y, float alpha, const PixelRect& clip) {
    const int step = cellWidth(pair);
    // A step of 0 would keep the loop below from ever ending.
    if (step <= 0) {
        return;
    }
    const PixelRect span = clip.intersect({x1, -kFar, x2, kFar});
    // With a step of 10 from 0 to 25, copies start at 0, 10 and 20, and the span cuts the last one
    // at 25.
    for (int x = x1; x < x2; x += step) {
        blitCellClipped(pair, x, y, alpha, span);
    }
}

void tileCellDown(CellPair* pair, int x, int y1, int y2, float alpha, const PixelRect& clip) {
    const int step = cellHeight(pair);
    if (step <= 0) {
        return;
    }
    const PixelRect span = clip.intersect({-kFar, y1, kFar, y2});
    for (int y = y1; y < y2; y += step) {
        blitCellClipped(pair, x, y, alpha, span);
    }
}

} // namespace ZGUI
