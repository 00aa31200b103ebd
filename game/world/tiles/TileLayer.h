#pragma once

#include <memory>
#include <vector>

namespace ZGUI {
class Window;
class XmlElement;
} // namespace ZGUI
class SpriteToScreen;
class Tile;
struct TileDef;
class TileEngine;
class TileGrid;

// One grid of picture tiles of a level, drawn under the entities or (on top) over them. Owns its
// grid, which owns its tiles. A layer whose cells all hold the same plain kind ("uniform", found
// while reading) is drawn with one repeated-texture draw when its picture allows it.
class TileLayer {
public:
    // No grid, all sizes 0, not on top, not uniform. The engine (not owned) owns the layer.
    TileLayer(ZGUI::Window* window, TileEngine* engine);
    ~TileLayer();
    TileLayer(const TileLayer&) = delete;
    TileLayer& operator=(const TileLayer&) = delete;

    // Deletes every tile and the grid; all four sizes become 0.
    void clearTiles();
    // Reads one "tilelayer" element of a level file: its sizes, then one "tile" child per cell,
    // row by row from the top. Missing, unnamed, "null" and unknown cells stay empty.
    void readXML(ZGUI::XmlElement& element);
    // Writes the layer into a "tilelayer" element in the form readXML reads.
    void writeXML(ZGUI::XmlElement& element) const;

    // The grid, for the level file's writer and the editor; none until read or sized.
    TileGrid* getTiles() const { return grid_.get(); }
    int getTilesWide() const { return tilesWide_; }
    int getTilesHigh() const { return tilesHigh_; }
    int getTileWidth() const { return tileWidth_; }
    int getTileHeight() const { return tileHeight_; }
    bool isOnTop() const { return onTop_; }
    bool isUniform() const { return uniform_; }

    // Resizes the grid, keeping the tiles that still fit at their column and row and deleting the
    // others. Sizes below 0 count as 0; a grid of more than kMaxCells cells is refused (logged)
    // and the layer stays as it was.
    void setTilesWideHigh(int wide, int high);
    void setTileWidth(int width) { tileWidth_ = width; }
    void setTileHeight(int height) { tileHeight_ = height; }
    // Replaces the cell's tile by a plain tile of the kind (none empties the cell); nothing outside
    // the grid. Editing makes the layer draw cell by cell from then on.
    void setTile(int column, int row, TileDef* def);
    // The cell's tile; none when empty or outside the grid.
    Tile* getTile(int column, int row) const;
    // The cell under a world point, without a range check; -1 on an axis whose tile size is 0 or
    // whose cell number does not fit an int.
    void getTileIndexAt(double x, double y, int& column, int& row) const;

    void setNeededImages();
    // Steps every animated tile, row by row, each row left to right; plain tiles cost nothing.
    void update();
    // Draws the cells the screen mapping shows (the same as drawScaled).
    void draw(SpriteToScreen* screen) { drawScaled(screen); }
    void drawScaled(SpriteToScreen* screen);
    // The columns and rows [first, end) that the mapping's world rectangle shows, within the grid.
    void getVisibleRange(const SpriteToScreen& screen, int& firstColumn, int& firstRow, int& endColumn,
                         int& endRow) const;
    // Does nothing (the editor's old sizing call).
    void create(int, int, int, int) {}

    // The most cells a layer holds (2048 x 2048).
    static constexpr long long kMaxCells = 2048LL * 2048LL;

private:
    // Stores the counts and makes an empty grid of them; false (nothing changed) when too large.
    bool makeGrid(int wide, int high);
    // True when the uniform layer can be drawn with its first tile's one repeated draw.
    bool drawUniform(SpriteToScreen& screen);
    double levelLeft() const;
    double levelTop() const;

    ZGUI::Window* window_;
    TileEngine* engine_;
    int tilesWide_ = 0;
    int tilesHigh_ = 0;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    bool onTop_ = false;
    bool uniform_ = false;
    std::unique_ptr<TileGrid> grid_;
    std::vector<int> animatedCells_; // flat indexes of the animated tiles, in update order
    bool animatedCellsStale_ = true;
};
