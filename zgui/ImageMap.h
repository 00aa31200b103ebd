#pragma once

#include "Cell.h"

#include <memory>
#include <string>
#include <vector>

class KGraphic;

namespace ZGUI {

// One picture file and the rectangular cells cut from it. The picture is loaded and freed by need
// (loadNeeded, unloadUneeded), from its own folder or the graphics folder, else from the old or
// new art set; it is made by the platform layer, so maps load only once the platform window exists.
// Blits draw the current cell (setCell); every load resets it to none, so users select a cell
// before each size query or blit. With no picture or no valid current cell, blits draw nothing.
class ImageMap {
public:
    // Where the picture came from (getLoadedFrom).
    static constexpr int kNotLoaded = 0;
    static constexpr int kFromGraphics = 1;
    static constexpr int kFromNewGraphics = 2;
    static constexpr int kFromOldGraphics = 3;
    static constexpr int kBothShowingNew = 4;
    static constexpr int kBothShowingOld = 5;
    // The need that keeps a map fully loaded.
    static constexpr int kFullyNeeded = 10000;

    // A map of the picture fileName (no extension) in the graphics folder.
    explicit ImageMap(const std::string& fileName);
    // A map of the picture fileName in folder (which ends in "/").
    ImageMap(const std::string& folder, const std::string& fileName);
    ~ImageMap();
    ImageMap(const ImageMap&) = delete;
    ImageMap& operator=(const ImageMap&) = delete;

    // --- Loading by need
    // A positive need (a display size in pixels) raises the need to at least n; zero or less sets it.
    void setNeeded(int n);
    int getNeeded() const { return need_; }
    void setAlwaysNeeded(bool always) { alwaysNeeded_ = always; }
    // Loads the picture when needed; an always-needed map without a picture becomes fully needed.
    void loadNeeded();
    // Frees the pictures unless the map is always needed or has a need above 0.
    void unloadUneeded();
    // Loads the picture when the need is at least 1 and none is loaded; in every case with a need
    // it clears the clip and the current cell.
    void loadNeededGraphics();
    // Fully needed, then loaded.
    void loadAllGraphics();
    // Frees every picture.
    void clearAllGraphics();
    // Frees every picture when the need is 0 or less, always-needed or not.
    void clearUneededGraphics();
    // Shows (or reloads) the art set the options ask for.
    void setCorrectOldOrNewVersion();
    // True when a picture is loaded (it may have failed to decode: its file exists).
    bool isImageLoaded() const { return current_ != nullptr; }
    bool getLoaded() const { return isImageLoaded(); }
    // Where the loaded picture came from (the constants above).
    int getLoadedFrom() const { return loadedFrom_; }
    // Used by the next load.
    void setUseMipMaps(bool on) { useMipMaps_ = on; }
    void setAutoMipMapLevels(int levels) { autoMipMapLevels_ = levels; }
    void setTextureQuality(bool) {}

    // --- Size and cells
    // The picture's size as the data file gives it (grids need it before any load); -1 until set.
    void setDim(int width, int height);
    // Takes the size from the loaded picture, rounded; nothing without one.
    void calcWidthHeight();
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Adds cells of cellWidth x cellHeight row by row over the size set; at most `number` of them
    // unless number is -1. The padded form leaves a 1-pixel border around each cell.
    void cellGrid(int cellWidth, int cellHeight, int number);
    void cellGridPadded(int cellWidth, int cellHeight, int number);
    void addCell(int x1, int y1, int x2, int y2);
    // A cell over the whole size set.
    void addFullImageCell();
    int getNumCells() const { return int(cells_.size()); }
    // Selects the cell of later queries and blits; an index outside the cells selects none.
    void setCell(int index) { currentCell_ = index; }
    // The current cell's size; 0 when no valid cell is selected.
    int getCellWidth() const;
    int getCellHeight() const;
    // Destination clip of the clipped blits, in window pixels.
    void setClip(bool on, int x1, int y1, int x2, int y2);
    // The source and destination rectangles of the current cell drawn at x, y, clipped as the
    // clipped blits clip; false (outputs unchanged) when nothing would be drawn.
    bool getCoords(int x, int y, int& sx1, int& sy1, int& sx2, int& sy2, int& dx1, int& dy1, int& dx2,
                   int& dy2) const;

    // --- Colour (nothing without a picture)
    void setBlitColour(float r, float g, float b, float a);
    void setNormalBlending();
    // Not on a 32-bit or windowed display.
    void setAdditiveBlending();

    // --- Clipped blits of the current cell, top left at x, y
    void blitRect(int x, int y, bool flipX, bool flipY);
    void blitAlphaRect(int x, int y, bool flipX, bool flipY);
    void blitAlphaRectFx(int x, int y, float angle, float zoom, float blend, bool flipX, bool flipY);
    // Clipped, the visible part centred where the whole cell's centre would be.
    void blitAlphaRectFxMip(int x, int y, float angle, float zoom, float blend, bool flipX, bool flipY);
    void blitAlphaRectFxFMip(float x, float y, float angle, float zoom, float blend, bool flipX, bool flipY);

    // --- Unclipped blits of the current cell
    // Stretched onto (dx1, dy1)-(dx2, dy2).
    void stretchAlphaRect(float dx1, float dy1, float dx2, float dy2, float angle, float blend, bool flipX,
                          bool flipY);
    // Centred on (cx, cy).
    void blitAlphaFxFCenter(float cx, float cy, float angle, float zoom, float blend, bool flipX, bool flipY);
    void blitAlphaFxFCenterStretch(float cx, float cy, float angle, float zoomX, float zoomY, float blend,
                                   bool flipX, bool flipY);
    // The cell's point (cx, cy) lands on (x, y).
    void blitAlphaFxFCustomCenterStretch(float x, float y, float cx, float cy, float angle, float zoomX,
                                         float zoomY, float blend, bool flipX, bool flipY);
    // A map tile centred on (x, y); widened, it overlaps its neighbours by about a screen pixel.
    void drawTile(float x, float y, float angle, float zoom, float blend, bool flipX, bool flipY, bool widen);
    // The whole picture repeated repeatX x repeatY times over the rectangle (turns texture wrap on).
    void drawTiled(double x1, double y1, double x2, double y2, int repeatX, int repeatY);
    // The cell onto four points: top left, top right, bottom right, bottom left.
    void blitAlphaQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    // The cell onto the rectangle turned and mirrored by type 0..7; other types draw nothing.
    void blitTile(float x1, float y1, float x2, float y2, int type);

private:
    // A source rectangle and where its top left goes.
    struct Clipped {
        int sx1, sy1, sx2, sy2;
        int x, y;
    };

    // The current cell; none when no picture is loaded or the index is outside the cells.
    const Cell* drawableCell() const;
    // The current cell clipped for a blit at x, y; false when nothing is left to draw.
    bool clipCurrentCell(int x, int y, Clipped& out) const;
    void addGrid(int cellWidth, int cellHeight, int number, int padding);
    std::unique_ptr<KGraphic> makePicture(const std::string& basePath) const;
    void prepare(KGraphic& picture) const;
    void freePictures();
    void centreScaled(const Cell& cell, float cx, float cy, float angle, float zoomX, float zoomY,
                      float blend, bool flipX, bool flipY);

    std::string fileName_;
    bool hasFolder_ = false;
    std::string folder_;
    KGraphic* current_ = nullptr; // one of the three below
    std::unique_ptr<KGraphic> single_;
    std::unique_ptr<KGraphic> oldSet_;
    std::unique_ptr<KGraphic> newSet_;
    int loadedFrom_ = kNotLoaded;
    bool loadFlag1_ = true;
    bool loadFlag2_ = true;
    bool textureQuality_ = true;
    bool useMipMaps_ = true;
    bool halfResolution_ = false;
    long textureWrap_ = 0;
    int width_ = -1;
    int height_ = -1;
    int need_ = 0;
    bool alwaysNeeded_ = false;
    int autoMipMapLevels_ = 0;
    int currentCell_ = -1;
    std::vector<Cell> cells_;
    bool clip_ = false;
    int clipX1_ = 0, clipY1_ = 0, clipX2_ = 0, clipY2_ = 0;
};

} // namespace ZGUI
