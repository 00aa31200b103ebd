/*
 * Loads, saves, edits and draws one grid of tiles. The counts in the layer match the grid's own
 * size, and the flat indexing in drawScaled depends on that. Reading decides whether the layer is
 * uniform, and setTile and a successful resize clear that flag. Drawing first tries one repeated
 * blit for a uniform layer and otherwise draws the visible cells. Stepping uses a cached list of
 * animated cells, rebuilt when the stale flag is set.
 */
#include "TileLayer.h"

#include "Log.h"
#include "SpriteToScreen.h"
#include "Tile.h"
#include "TileDef.h"
#include "TileDefs.h"
#include "TileEngine.h"
#include "TileGrid.h"
#include "XmlElement.h"
#include "ZGUIMath.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

const char* const kTag = "TileLayer";

// A cell number on one axis, truncated toward zero and kept within 0..count (NaN gives 0).
int clampedCell(double v, int count) {
    // Written as a negated test because every comparison with NaN is false; v <= 0 would let NaN
    // through to the int conversion.
    if (!(v > 0)) {
        return 0;
    }
    // The limit is tested before converting, so infinity or a huge value never reaches int(). With
    // a count of 10, 7.9 gives 7 and 12.3 gives 10.
    return v >= count ? count : int(v);
}

// The cell number of a world offset on one axis; -1 for a size of 0 or a number beyond int.
int cellAt(double offset, int size) {
    if (size == 0) {
        return -1;
    }
    const double v = offset / size;
    // Converting a double outside int's range is undefined, hence the test first; NaN fails it too
    // and gives -1.
    return v > double(INT_MIN) && v < double(INT_MAX) ? int(v) : -1;
}

bool isPlainColour(float r, float g, float b, float a) {
    return ZGUI::floatEqual(r, 1) && ZGUI::floatEqual(g, 1) && ZGUI::floatEqual(b, 1) &&
           ZGUI::floatEqual(a, 1);
}

} // namespace

TileLayer::TileLayer(ZGUI::Window* window, TileEngine* engine) : window_(window), engine_(engine) {}

TileLayer::~TileLayer() {
    clearTiles();
}

void TileLayer::clearTiles() {
    grid_.reset();
    tilesWide_ = tilesHigh_ = tileWidth_ = tileHeight_ = 0;
    // The index list itself is left alone; the flag stops update from using old indexes on the
    // next grid.
    animatedCellsStale_ = true;
}

bool TileLayer::makeGrid(int wide, int high) {
    // Clamping comes before the product, since two negative counts would multiply to a positive
    // one and then reach TileGrid as huge sizes.
    wide = std::max(wide, 0);
    high = std::max(high, 0);
    if (static_cast<long long>(wide) * high > kMaxCells) {
        eng::logLine(eng::LogPriority::Warn, kTag,
                     "a layer of " + std::to_string(wide) + " x " + std::to_string(high) +
                         " tiles is more than " + std::to_string(kMaxCells) + " cells; it is not made");
        return false;
    }
    tilesWide_ = wide;
    tilesHigh_ = high;
    grid_ = std::make_unique<TileGrid>(wide, high);
    animatedCellsStale_ = true;
    return true;
}

void TileLayer::readXML(ZGUI::XmlElement& element) {
    clearTiles();
    int wide = 0, high = 0;
    element.queryIntAttribute("tileswide", wide);
    element.queryIntAttribute("tileshigh", high);
    element.queryIntAttribute("tilewidth", tileWidth_);
    element.queryIntAttribute("tileheight", tileHeight_);
    element.queryBoolAttribute("ontop", onTop_);
    if (!makeGrid(wide, high)) {
        // With refused counts the layer still gets a grid, of 0 x 0 cells, so the loops below do
        // nothing and the tile sizes just read are kept.
        makeGrid(0, 0);
    }
    TileDefs* defs = engine_ ? engine_->getTileDefs() : nullptr;

    // A gap (a missing, unnamed, "null" or unknown cell) makes the layer draw cell by cell: one
    // repeated draw would paint over it.
    uniform_ = true;
    // Comparing each named cell with the one before is enough: for A, A, B the third clears the
    // flag, and nothing sets it again during the read.
    std::string previous;
    bool havePrevious = false;
    bool moreTiles = true;
    element.resetIterateChildren();
    for (int row = 0; row < tilesHigh_; ++row) {
        for (int column = 0; column < tilesWide_; ++column) {
            // Children are matched to cells by position alone. Once they run out the iterator is
            // not asked again: with 10 children for a 4 x 4 grid, the last 6 cells are gaps.
            ZGUI::XmlElement tile = moreTiles ? element.iterateChildren("tile") : ZGUI::XmlElement();
            moreTiles = tile.isValid();
            std::string name;
            if (!moreTiles || tile.queryStringAttribute("name", name) != 0 || name == "null") {
                uniform_ = false;
                continue;
            }
            bool flipX = false, flipY = false;
            float angle = 0, r = 1, g = 1, b = 1, a = 1;
            tile.queryBoolAttribute("flipx", flipX);
            tile.queryBoolAttribute("flipy", flipY);
            tile.queryFloatAttribute("angle", angle);
            tile.queryFloatAttribute("r", r);
            tile.queryFloatAttribute("g", g);
            tile.queryFloatAttribute("b", b);
            tile.queryFloatAttribute("a", a);
            TileDef* def = defs ? defs->get(name) : nullptr;
            if (!def || flipX || flipY || !ZGUI::floatEqual(angle, 0) || !isPlainColour(r, g, b, a) ||
                (havePrevious && name != previous)) {
                uniform_ = false;
            }
            previous = name;
            havePrevious = true;
            if (def) {
                grid_->set(column, row,
                           std::make_unique<Tile>(window_, def, flipX, flipY, angle, r, g, b, a));
            }
        }
    }
    // Iteration is left at its start for the next reader.
    element.resetIterateChildren();
}

void TileLayer::writeXML(ZGUI::XmlElement& element) const {
    element.setAttribute("tileswide", tilesWide_);
    element.setAttribute("tileshigh", tilesHigh_);
    element.setAttribute("tilewidth", tileWidth_);
    element.setAttribute("tileheight", tileHeight_);
    if (onTop_) {
        element.setBoolAttribute("ontop", true);
    }
    for (int row = 0; row < tilesHigh_; ++row) {
        for (int column = 0; column < tilesWide_; ++column) {
            ZGUI::XmlElement child("tile");
            const Tile* tile = getTile(column, row);
            // Empty cells are written too, because readXML goes by position; leaving one out would
            // shift the later tiles by a cell.
            if (!tile || !tile->getTileDef()) {
                child.setAttribute("name", std::string("null"));
                element.insertEndChild(child);
                continue;
            }
            child.setAttribute("name", tile->getTileDef()->name);
            if (tile->getFlipX()) {
                child.setBoolAttribute("flipx", true);
            }
            if (tile->getFlipY()) {
                child.setBoolAttribute("flipy", true);
            }
            // Angles are saved in whole degrees, so 0.3 rounds to 0 and is not written.
            const int angle = ZGUI::roundToIntF(tile->getAngle());
            if (angle != 0) {
                child.setAttribute("angle", angle);
            }
            // One differing channel writes all four; a plain colour is left out because readXML
            // starts each channel at 1.
            if (!isPlainColour(tile->getR(), tile->getG(), tile->getB(), tile->getA())) {
                child.setDoubleAttribute("r", tile->getR());
                child.setDoubleAttribute("g", tile->getG());
                child.setDoubleAttribute("b", tile->getB());
                child.setDoubleAttribute("a", tile->getA());
            }
            element.insertEndChild(child);
        }
    }
}

void TileLayer::setTilesWideHigh(int wide, int high) {
    // Moved out first because makeGrid replaces grid_, which would delete the tiles to be kept. A
    // refused size changes neither counts nor flags, so putting the old grid back restores the
    // layer.
    std::unique_ptr<TileGrid> old = std::move(grid_);
    const int oldWide = tilesWide_, oldHigh = tilesHigh_;
    if (!makeGrid(wide, high)) {
        grid_ = std::move(old);
        return;
    }
    if (old) {
        for (int row = 0; row < std::min(oldHigh, tilesHigh_); ++row) {
            for (int column = 0; column < std::min(oldWide, tilesWide_); ++column) {
                // Tiles are moved, not rebuilt, so their animations carry on. Going from 4 x 4 to
                // 2 x 6 keeps 2 columns of 4 rows; the other 8 cells are deleted with the old
                // grid.
                grid_->set(column, row, old->take(column, row));
            }
        }
    }
    uniform_ = false;
}

void TileLayer::setTile(int column, int row, TileDef* def) {
    if (!grid_ || !grid_->contains(column, row)) {
        return;
    }
    grid_->set(column, row,
               def ? std::make_unique<Tile>(window_, def, false, false, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f)
                   : nullptr);
    uniform_ = false;
    // update follows the listed indexes without a null test, so a cell that was emptied or changed
    // must force a new list.
    animatedCellsStale_ = true;
}

Tile* TileLayer::getTile(int column, int row) const {
    return grid_ ? grid_->get(column, row) : nullptr;
}

double TileLayer::levelLeft() const {
    return engine_ ? engine_->getLevelLeft() : 0;
}

double TileLayer::levelTop() const {
    return engine_ ? engine_->getLevelTop() : 0;
}

void TileLayer::getTileIndexAt(double x, double y, int& column, int& row) const {
    column = cellAt(x - levelLeft(), tileWidth_);
    row = cellAt(y - levelTop(), tileHeight_);
}

void TileLayer::setNeededImages() {
    if (!grid_) {
        return;
    }
    for (int i = 0; i < grid_->getNumCells(); ++i) {
        if (Tile* tile = grid_->at(i)) {
            tile->setNeededImages();
        }
    }
}

void TileLayer::update() {
    if (!grid_) {
        return;
    }
    // Rebuilding here rather than on each edit means several edits between two steps cost one
    // scan.
    if (animatedCellsStale_) {
        animatedCells_.clear();
        for (int i = 0; i < grid_->getNumCells(); ++i) {
            if (grid_->at(i) && grid_->at(i)->isAnimated()) {
                animatedCells_.push_back(i);
            }
        }
        animatedCellsStale_ = false;
    }
    for (int i : animatedCells_) {
        grid_->at(i)->update();
    }
}

void TileLayer::getVisibleRange(const SpriteToScreen& screen, int& firstColumn, int& firstRow, int& endColumn,
                                int& endRow) const {
    // With 32-unit tiles, 10 columns and the level's left at 0, a view from 40 to 100 gives 1.25
    // and 4.125, so columns 1 to 3. The + 1 below takes in the partly shown last cell. A view
    // wholly beyond one side gives first equal to end, an empty range.
    const double w = tileWidth_, h = tileHeight_;
    firstColumn = clampedCell((screen.getSpriteLeft() - levelLeft()) / w, tilesWide_);
    firstRow = clampedCell((screen.getSpriteTop() - levelTop()) / h, tilesHigh_);
    endColumn = clampedCell((screen.getSpriteRight() - levelLeft()) / w + 1, tilesWide_);
    endRow = clampedCell((screen.getSpriteBottom() - levelTop()) / h + 1, tilesHigh_);
}

bool TileLayer::drawUniform(SpriteToScreen& screen) {
    // The caller has already tested grid_. A 0 x 0 grid can still be marked uniform after reading;
    // having no first tile is what rejects it. canDrawTiled is asked on each draw because an
    // animation may change the picture.
    Tile* first = grid_->get(0, 0);
    if (!uniform_ || !first || !first->canDrawTiled()) {
        return false;
    }
    const double left = levelLeft(), top = levelTop();
    first->drawSingleBlit(screen.spriteToScreenX(left), screen.spriteToScreenY(top),
                          screen.spriteToScreenX(left + double(tilesWide_) * tileWidth_),
                          screen.spriteToScreenY(top + double(tilesHigh_) * tileHeight_), tilesWide_,
                          tilesHigh_);
    return true;
}

void TileLayer::drawScaled(SpriteToScreen* screen) {
    // drawUniform must stay last: it needs the checks before it, and it draws as a side effect,
    // with true meaning the layer is done.
    if (!screen || !grid_ || tileWidth_ <= 0 || tileHeight_ <= 0 || drawUniform(*screen)) {
        return;
    }
    int firstColumn, firstRow, endColumn, endRow;
    getVisibleRange(*screen, firstColumn, firstRow, endColumn, endRow);
    const double w = tileWidth_, h = tileHeight_;
    const double cellWidth = screen->spriteToScreenWidth(w);
    const double cellHeight = screen->spriteToScreenHeight(h);
    // Taken from the height alone, at two picture pixels per world unit: a 32-unit cell shown 48
    // pixels high gives 0.75, so a 64-pixel picture fills it.
    const double scale = 0.5 * cellHeight / h;
    // Tile::drawScaled centres on its point, hence the half cell. Later cells are multiplied out
    // from this first centre, so rounding does not build up along a row.
    const double x0 = screen->spriteToScreenX(levelLeft() + firstColumn * w + w * 0.5);
    const double y0 = screen->spriteToScreenY(levelTop() + firstRow * h + h * 0.5);
    for (int row = firstRow; row < endRow; ++row) {
        const double y = y0 + (row - firstRow) * cellHeight;
        for (int column = firstColumn; column < endColumn; ++column) {
            // at has no range check; the clamped range keeps this index inside the grid.
            if (Tile* tile = grid_->at(column + row * tilesWide_)) {
                tile->drawScaled(x0 + (column - firstColumn) * cellWidth, y, scale);
            }
        }
    }
}
