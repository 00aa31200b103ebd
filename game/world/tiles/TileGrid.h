#pragma once

#include <memory>
#include <vector>

class Tile;

// The cells of one tile layer: a flat, row-major array of owned tiles (none = an empty cell);
// the cell of column c and row r is at c + r x width, row 0 at the top.
class TileGrid {
public:
    // A grid of width x height empty cells; the caller keeps both within TileLayer's limits.
    TileGrid(int width, int height);
    ~TileGrid();
    TileGrid(const TileGrid&) = delete;
    TileGrid& operator=(const TileGrid&) = delete;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool contains(int column, int row) const {
        return column >= 0 && row >= 0 && column < width_ && row < height_;
    }
    // The cell's tile; none when empty or outside the grid.
    Tile* get(int column, int row) const;
    // Puts a tile in a cell inside the grid, deleting the one there; none empties the cell.
    void set(int column, int row, std::unique_ptr<Tile> tile);
    // Hands the cell's tile over, leaving the cell empty.
    std::unique_ptr<Tile> take(int column, int row);
    // Cell by flat index, 0 <= index < width x height.
    Tile* at(int index) const { return cells_[size_t(index)].get(); }
    int getNumCells() const { return int(cells_.size()); }

private:
    int width_;
    int height_;
    std::vector<std::unique_ptr<Tile>> cells_;
};
