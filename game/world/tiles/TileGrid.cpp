/*
 * Checks column and row separately before forming the flat index, so column 5 of a grid 4 wide is
 * refused instead of landing in the next row.
 */
#include "TileGrid.h"

#include "Tile.h"

TileGrid::TileGrid(int width, int height)
    : width_(width), height_(height), cells_(size_t(width) * size_t(height)) {}

TileGrid::~TileGrid() = default;

Tile* TileGrid::get(int column, int row) const {
    return contains(column, row) ? cells_[size_t(column + row * width_)].get() : nullptr;
}

void TileGrid::set(int column, int row, std::unique_ptr<Tile> tile) {
    if (contains(column, row)) {
        cells_[size_t(column + row * width_)] = std::move(tile);
    }
}

std::unique_ptr<Tile> TileGrid::take(int column, int row) {
    // A moved-from unique_ptr is null, which is how an empty cell is stored.
    return contains(column, row) ? std::move(cells_[size_t(column + row * width_)]) : nullptr;
}
