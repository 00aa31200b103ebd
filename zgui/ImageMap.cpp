/*
 * Keeps one picture, loaded from disk on demand, with a list of cells (pixel rectangles on it),
 * and draws the current cell in several ways. Loading runs from the need value through
 * loadNeededGraphics() to makePicture(); current_ then points at the picture in use, which
 * single_, oldSet_ or newSet_ owns. Grid and full-image cells are computed from the stored width
 * and height, so these have to be set first. The cell draws get their rectangle from
 * drawableCell() or clipCurrentCell() and do nothing without a picture or a valid cell. Loading
 * resets the clip and the current cell, so both are chosen after it.
 */
#include "ImageMap.h"

#include "KCore.h"
#include "KGraphic.h"
#include "KMiscTools.h"
#include "Log.h"
#include "Manager.h"
#include "Options.h"
#include "Pathnames.h"
#include "ZGUIMath.h"

#include <algorithm>

namespace ZGUI {

namespace {

// A grid larger than this comes from a broken data file: a 4096-pixel picture of 16-pixel cells
// has 65536.
constexpr long long kMaxGridCells = 65536;

// Crops one axis of a blit drawn from `at` to low..high: the source span and the drawn start move
// with the cut.
void clipSpan(int at, int low, int high, int& source1, int& source2, int& drawnAt) {
    // The end is taken before source1 moves. A 32-pixel span at 10, clipped to 20..30, ends at 42:
    // source1 becomes 10, the drawn start 20 and source2 20, which leaves 10 pixels. A span wholly
    // outside ends with source2 at or below source1, which clipCurrentCell() takes as nothing to
    // draw.
    const int end = at + (source2 - source1);
    if (low > at) {
        source1 += low - at;
        drawnAt = low;
    }
    if (high < end) {
        source2 -= end - high;
    }
}

} // namespace

ImageMap::ImageMap(const std::string& fileName) : fileName_(fileName) {}

// The folder is joined to the file name as it is, so it has to end with its separator.
ImageMap::ImageMap(const std::string& folder, const std::string& fileName)
    : fileName_(fileName), hasFolder_(true), folder_(folder) {}

ImageMap::~ImageMap() {
    freePictures();
}

// --- Loading by need

void ImageMap::setNeeded(int n) {
    // A positive n can raise the need but not lower it: after 3, a 1 leaves 3. Zero or a negative
    // n replaces it, which makes the pictures eligible for unloading.
    need_ = n > 0 ? std::max(n, need_) : n;
}

void ImageMap::loadNeeded() {
    if (alwaysNeeded_) {
        // Leaving here spares a loaded map the reset of clip and current cell at the end of
        // loadNeededGraphics().
        if (current_) {
            return;
        }
        need_ = kFullyNeeded;
    }
    loadNeededGraphics();
}

// Unlike clearUneededGraphics(), this keeps the pictures of a map marked as always needed,
// whatever its need.
void ImageMap::unloadUneeded() {
    if (!alwaysNeeded_ && need_ <= 0) {
        freePictures();
    }
}

void ImageMap::loadNeededGraphics() {
    if (need_ < 1) {
        return;
    }
    if (!current_) {
        // The map's own folder, or else the general graphics folder, comes first; the old and new
        // sets are tried when it has no such picture.
        const std::string path = (hasFolder_ ? folder_ : Pathnames::instance()->getGraphics()) + fileName_;
        single_ = makePicture(path);
        current_ = single_.get();
        loadedFrom_ = current_ ? kFromGraphics : kNotLoaded;
    }
    if (!current_) {
        Pathnames* paths = Pathnames::instance();
        const std::string oldPath = paths->getOldGraphics() + fileName_;
        const std::string newPath = paths->getNewGraphics() + fileName_;
        Options* options = Options::instance();
        if (options->getKeepNewAndOldInMemory()) {
            oldSet_ = makePicture(oldPath);
            newSet_ = makePicture(newPath);
            // This picks current_ from the two sets, and does so when both files gave a picture.
            setCorrectOldOrNewVersion();
        } else {
            const bool useNew = options->getUsingNewGraphics();
            single_ = makePicture(useNew ? newPath : oldPath);
            current_ = single_.get();
            loadedFrom_ = !current_ ? kNotLoaded : useNew ? kFromNewGraphics : kFromOldGraphics;
        }
    }
    // Reached with a need of at least 1 even when the picture was already loaded, so a repeated
    // call also drops the clip and the selected cell.
    clip_ = false;
    clipX1_ = clipY1_ = clipX2_ = clipY2_ = 0;
    currentCell_ = -1;
}

void ImageMap::loadAllGraphics() {
    // The need is raised first because loadNeededGraphics() does nothing below 1.
    need_ = kFullyNeeded;
    loadNeededGraphics();
}

void ImageMap::clearAllGraphics() {
    freePictures();
}

void ImageMap::clearUneededGraphics() {
    // The always-needed mark is not looked at here, so such a map loses its pictures too when its
    // need is 0 or less.
    if (need_ <= 0) {
        freePictures();
    }
}

void ImageMap::setCorrectOldOrNewVersion() {
    Options* options = Options::instance();
    const bool useNew = options->getUsingNewGraphics();
    if (options->getKeepNewAndOldInMemory()) {
        // With both sets in memory a change of the option just moves the pointer, with no file
        // access.
        if (oldSet_ && newSet_) {
            current_ = useNew ? newSet_.get() : oldSet_.get();
            loadedFrom_ = useNew ? kBothShowingNew : kBothShowingOld;
        }
        // Returning here also keeps the call made from loadNeededGraphics() from entering that
        // method again.
        return;
    }
    // A picture from the general graphics folder or the map's own folder matches neither case and
    // stays, since it has no old or new version to switch to.
    if ((loadedFrom_ == kFromNewGraphics && !useNew) || (loadedFrom_ == kFromOldGraphics && useNew)) {
        freePictures();
        if (alwaysNeeded_) {
            need_ = kFullyNeeded;
        }
        // Loads the other set at once if the map is needed; with a need below 1 it stays unloaded
        // until the next load.
        loadNeededGraphics();
    }
}

// Looks for a PNG first and a JPEG second, and returns null when neither file exists. The caller
// owns the result.
std::unique_ptr<KGraphic> ImageMap::makePicture(const std::string& basePath) const {
    const std::string png = basePath + ".png";
    const std::string jpg = basePath + ".jpg";
    const bool isPng = KMiscTools::fileExists(png);
    if (!isPng && !KMiscTools::fileExists(jpg)) {
        return nullptr;
    }
    std::unique_ptr<KGraphic> picture(KCore::createKGraphic());
    if (!picture) {
        return nullptr;
    }
    prepare(*picture);
    std::string mask;
    // A separate mask is looked for beside a JPEG but not beside a PNG. For a base path ending in
    // "tree" the candidates are "treemask.bmp", "treemask.png" and "treemask.jpg", and the first
    // one found is used.
    if (!isPng) {
        for (const char* extension : {".bmp", ".png", ".jpg"}) {
            if (KMiscTools::fileExists(basePath + "mask" + extension)) {
                mask = basePath + "mask" + extension;
                break;
            }
        }
    }
    // A picture that fails to decode still stands for its file: the platform layer logs it.
    if (!mask.empty()) {
        picture->loadPictureWithMask(jpg.c_str(), mask.c_str(), loadFlag1_, false, 0, nullptr);
    } else {
        picture->loadPicture((isPng ? png : jpg).c_str(), loadFlag1_, loadFlag2_, false, 0, nullptr);
    }
    picture->setTextureQuality(textureQuality_);
    return picture;
}

// Passes the map's settings to a new picture; makePicture() calls it before loading the file.
void ImageMap::prepare(KGraphic& picture) const {
    picture.generateMipMaps(useMipMaps_);
    picture.setHalfResolution(halfResolution_);
    picture.allowTextureWrap(textureWrap_);
}

void ImageMap::freePictures() {
    if (oldSet_ || newSet_) {
        oldSet_.reset();
        newSet_.reset();
        single_.reset();
        // current_ does not own its picture, so it is cleared together with the owners; otherwise
        // the null checks in the draws would let a deleted picture through.
        current_ = nullptr;
        loadedFrom_ = kNotLoaded;
        return;
    }
    single_.reset();
    current_ = nullptr;
}

// --- Size and cells

void ImageMap::setDim(int width, int height) {
    width_ = width;
    height_ = height;
}

void ImageMap::calcWidthHeight() {
    // Without a loaded picture the earlier size stays, for example one given to setDim().
    if (current_) {
        width_ = roundToIntF(current_->getWidth());
        height_ = roundToIntF(current_->getHeight());
    }
}

void ImageMap::cellGrid(int cellWidth, int cellHeight, int number) {
    addGrid(cellWidth, cellHeight, number, 0);
}

void ImageMap::cellGridPadded(int cellWidth, int cellHeight, int number) {
    addGrid(cellWidth, cellHeight, number, 1);
}

// Appends cells row by row, left to right, after those already in the list, so existing cell
// numbers keep their meaning. The padding lies on both sides of a cell, and a rest smaller than
// one pitch is left out. A width of 100 with 32-pixel cells and padding 1 has pitch 34 and 2
// columns, at 1..33 and 35..67.
void ImageMap::addGrid(int cellWidth, int cellHeight, int number, int padding) {
    // Wide arithmetic: the sizes come from a data file.
    const long long pitchX = (long long)cellWidth + 2 * padding;
    const long long pitchY = (long long)cellHeight + 2 * padding;
    // A pitch of 0 counts as no rows instead of dividing by zero; the columns are treated the same
    // way.
    const long long rows = pitchY == 0 ? 0 : height_ / pitchY;
    const long long columns = pitchX == 0 ? 0 : width_ / pitchX;
    if (rows <= 0 || columns <= 0) {
        return;
    }
    // The whole grid is measured, not the requested number, so too large a grid adds nothing even
    // when few cells were asked for.
    if (rows * columns > kMaxGridCells) {
        eng::logLine(eng::LogPriority::Error, "ImageMap",
                     "the cell grid of " + fileName_ + " has too many cells: none added");
        return;
    }
    int added = 0;
    for (long long r = 0; r < rows; ++r) {
        for (long long c = 0; c < columns; ++c) {
            // A number of -1 means no limit, while 0 adds no cell.
            if (number != -1 && added >= number) {
                return;
            }
            cells_.push_back(Cell{int(c * pitchX + padding), int(r * pitchY + padding),
                                  int((c + 1) * pitchX - padding), int((r + 1) * pitchY - padding)});
            ++added;
        }
    }
}

void ImageMap::addCell(int x1, int y1, int x2, int y2) {
    cells_.push_back(Cell{x1, y1, x2, y2});
}

void ImageMap::addFullImageCell() {
    // Uses the size stored at this moment; a later change of width or height does not alter the
    // cell.
    addCell(0, 0, width_, height_);
}

int ImageMap::getCellWidth() const {
    // An invalid cell number gives 0 instead of reading outside the list, and
    // GraphicListBoxItem::draw() relies on that to skip the picture.
    const bool valid = currentCell_ >= 0 && currentCell_ < getNumCells();
    return valid ? cells_[size_t(currentCell_)].getWidth() : 0;
}

int ImageMap::getCellHeight() const {
    const bool valid = currentCell_ >= 0 && currentCell_ < getNumCells();
    return valid ? cells_[size_t(currentCell_)].getHeight() : 0;
}

// The rectangle is in the coordinates drawn to, not those of the picture. It is stored even when
// the clip is off, but then has no effect.
void ImageMap::setClip(bool on, int x1, int y1, int x2, int y2) {
    clip_ = on;
    clipX1_ = x1;
    clipY1_ = y1;
    clipX2_ = x2;
    clipY2_ = y2;
}

const Cell* ImageMap::drawableCell() const {
    if (!current_ || currentCell_ < 0 || currentCell_ >= getNumCells()) {
        return nullptr;
    }
    // The pointer goes into the vector and may dangle once a cell is added, so it is meant for
    // immediate use.
    return &cells_[size_t(currentCell_)];
}

bool ImageMap::clipCurrentCell(int x, int y, Clipped& out) const {
    // The picture is not tested here because getCoords() needs the cell alone; the blits check for
    // a picture themselves.
    if (currentCell_ < 0 || currentCell_ >= getNumCells()) {
        return false;
    }
    const Cell& cell = cells_[size_t(currentCell_)];
    Clipped c{cell.x1, cell.y1, cell.x2, cell.y2, x, y};
    if (clip_) {
        clipSpan(x, clipX1_, clipX2_, c.sx1, c.sx2, c.x);
        clipSpan(y, clipY1_, clipY2_, c.sy1, c.sy2, c.y);
    }
    // Also catches cells that were empty before clipping. The caller's output is left untouched in
    // that case.
    if (c.sx2 <= c.sx1 || c.sy2 <= c.sy1) {
        return false;
    }
    out = c;
    return true;
}

bool ImageMap::getCoords(int x, int y, int& sx1, int& sy1, int& sx2, int& sy2, int& dx1, int& dy1, int& dx2,
                         int& dy2) const {
    Clipped c;
    if (!clipCurrentCell(x, y, c)) {
        return false;
    }
    sx1 = c.sx1;
    sy1 = c.sy1;
    sx2 = c.sx2;
    sy2 = c.sy2;
    dx1 = c.x;
    dy1 = c.y;
    // The destination has the size of the clipped source, since no scaling takes place here. When
    // nothing is left to draw, none of the eight outputs is written.
    dx2 = c.x + (c.sx2 - c.sx1);
    dy2 = c.y + (c.sy2 - c.sy1);
    return true;
}

// --- Colour

void ImageMap::setBlitColour(float r, float g, float b, float a) {
    // The tint goes to the picture and is not stored in the map, so a call before loading has no
    // effect and a reloaded picture needs it again.
    if (current_) {
        current_->setBlitColor(r, g, b, a);
    }
}

void ImageMap::setNormalBlending() {
    // As with the tint, this has to be called after the picture is loaded.
    if (current_) {
        current_->setAlphaMode(1);
    }
}

void ImageMap::setAdditiveBlending() {
    const Manager* manager = Manager::pinstance;
    if (manager && (manager->getDepth() == 32 || manager->getWindowed())) {
        return;
    }
    if (current_) {
        current_->setAlphaMode(0);
    }
}

// --- Clipped blits

void ImageMap::blitRect(int x, int y, bool flipX, bool flipY) {
    blitAlphaRect(x, y, flipX, flipY);
}

void ImageMap::blitAlphaRect(int x, int y, bool flipX, bool flipY) {
    Clipped c;
    if (current_ && clipCurrentCell(x, y, c)) {
        // The position is narrowed to short, so it has to lie within -32768..32767.
        current_->blitAlphaRect(float(c.sx1), float(c.sy1), float(c.sx2), float(c.sy2), short(c.x),
                                short(c.y), flipX, flipY);
    }
}

void ImageMap::blitAlphaRectFx(int x, int y, float angle, float zoom, float blend, bool flipX, bool flipY) {
    Clipped c;
    // The clip is worked out for the cell at its own size, before the picture applies angle and
    // zoom.
    if (current_ && clipCurrentCell(x, y, c)) {
        current_->blitAlphaRectFx(float(c.sx1), float(c.sy1), float(c.sx2), float(c.sy2), short(c.x),
                                  short(c.y), angle, zoom, blend, flipX, flipY, 0, 0);
    }
}

void ImageMap::blitAlphaRectFxMip(int x, int y, float angle, float zoom, float blend, bool flipX,
                                  bool flipY) {
    const Cell* cell = drawableCell();
    Clipped c;
    if (!cell || !clipCurrentCell(x, y, c)) {
        return;
    }
    // Centres what the clip left on the middle of the uncut cell. With x 100, a 32-pixel cell and
    // 20 pixels left, X is 100 + 16 - 10 = 106; an unclipped even size gives x back.
    const int X = int(x + cell->getWidth() / 2 - (c.sx2 - c.sx1) * 0.5);
    const int Y = int(y + cell->getHeight() / 2 - (c.sy2 - c.sy1) * 0.5);
    current_->blitAlphaRectFx(float(c.sx1), float(c.sy1), float(c.sx2), float(c.sy2), short(X), short(Y),
                              angle, zoom, blend, flipX, flipY, 0, 0);
}

void ImageMap::blitAlphaRectFxFMip(float x, float y, float angle, float zoom, float blend, bool flipX,
                                   bool flipY) {
    const Cell* cell = drawableCell();
    Clipped c;
    // Clipping works on whole pixels, so it takes the rounded position, while the draw below keeps
    // the fraction for smooth movement.
    if (!cell || !clipCurrentCell(roundToIntF(x), roundToIntF(y), c)) {
        return;
    }
    const float X = x + float(cell->getWidth() / 2) - float(c.sx2 - c.sx1) * 0.5f;
    const float Y = y + float(cell->getHeight() / 2) - float(c.sy2 - c.sy1) * 0.5f;
    current_->blitAlphaRectFxF(float(c.sx1), float(c.sy1), float(c.sx2), float(c.sy2), X, Y, angle, zoom,
                               blend, flipX, flipY, 0, 0);
}

// --- Unclipped blits

void ImageMap::stretchAlphaRect(float dx1, float dy1, float dx2, float dy2, float angle, float blend,
                                bool flipX, bool flipY) {
    if (const Cell* cell = drawableCell()) {
        // The picture takes blend before angle.
        current_->stretchAlphaRect(float(cell->x1), float(cell->y1), float(cell->x2), float(cell->y2), dx1,
                                   dy1, dx2, dy2, blend, angle, flipX, flipY, 0, 0);
    }
}

// Turns a centre into the top-left corner the picture expects, using the real half size: a
// 33-pixel cell centred at 100 starts at 83.5. The zooms are separate for the two axes, and equal
// ones give a plain zoom.
void ImageMap::centreScaled(const Cell& cell, float cx, float cy, float angle, float zoomX, float zoomY,
                            float blend, bool flipX, bool flipY) {
    const int w = cell.getWidth();
    const int h = cell.getHeight();
    // The pivot sits 0.5 off the middle for an odd size, on it for an even one.
    current_->blitAlphaRectFxFScale2(float(cell.x1), float(cell.y1), float(cell.x2), float(cell.y2),
                                     cx - float(w) * 0.5f, cy - float(h) * 0.5f, angle, zoomX, zoomY, blend,
                                     flipX, flipY, float(w) * 0.5f - float(w / 2),
                                     float(h) * 0.5f - float(h / 2));
}

void ImageMap::blitAlphaFxFCenter(float cx, float cy, float angle, float zoom, float blend, bool flipX,
                                  bool flipY) {
    if (const Cell* cell = drawableCell()) {
        centreScaled(*cell, cx, cy, angle, zoom, zoom, blend, flipX, flipY);
    }
}

void ImageMap::blitAlphaFxFCenterStretch(float cx, float cy, float angle, float zoomX, float zoomY,
                                         float blend, bool flipX, bool flipY) {
    if (const Cell* cell = drawableCell()) {
        centreScaled(*cell, cx, cy, angle, zoomX, zoomY, blend, flipX, flipY);
    }
}

void ImageMap::blitAlphaFxFCustomCenterStretch(float x, float y, float cx, float cy, float angle, float zoomX,
                                               float zoomY, float blend, bool flipX, bool flipY) {
    if (const Cell* cell = drawableCell()) {
        // Places the cell's point (cx, cy) at (x, y) and passes that point as the pivot, measured
        // from the cell's middle. For a 32 x 32 cell, (0, 0) gives the pivot (-16, -16), its
        // top-left corner, while (16, 16) gives (0, 0) and the same draw as by centre.
        current_->blitAlphaRectFxFScale2(float(cell->x1), float(cell->y1), float(cell->x2), float(cell->y2),
                                         x - cx, y - cy, angle, zoomX, zoomY, blend, flipX, flipY,
                                         cx - float(cell->getWidth() / 2), cy - float(cell->getHeight() / 2));
    }
}

void ImageMap::drawTile(float x, float y, float angle, float zoom, float blend, bool flipX, bool flipY,
                        bool widen) {
    const Cell* cell = drawableCell();
    if (!cell) {
        return;
    }
    if (!widen) {
        centreScaled(*cell, x, y, angle, zoom, zoom, blend, flipX, flipY);
        return;
    }
    // One texel more on every side, which the zoom makes about one screen pixel.
    const float e = 1.0f / zoom;
    // The start moves back by the same margin, so the tile stays centred on (x, y). At zoom 2 the
    // margin is 0.5 and a 32-pixel cell takes 33 texels. The added texels come from whatever
    // surrounds the cell in the picture.
    current_->blitAlphaRectFxFScale2(float(cell->x1) - e, float(cell->y1) - e, float(cell->x2) + e,
                                     float(cell->y2) + e, x - (float(cell->getWidth()) * 0.5f + e),
                                     y - (float(cell->getHeight()) * 0.5f + e), angle, zoom, zoom, blend,
                                     flipX, flipY, 0, 0);
}

void ImageMap::drawTiled(double x1, double y1, double x2, double y2, int repeatX, int repeatY) {
    if (!current_) {
        return;
    }
    // The source corners below lie beyond the picture when it repeats, so wrapping has to be on;
    // it is left on afterwards.
    current_->allowTextureWrap(1);
    // Covers the whole picture, not the current cell: a width of 64 repeated 3 times gives a
    // source width of 192.
    const float u = current_->getWidth() * float(repeatX);
    const float v = current_->getHeight() * float(repeatY);
    const float left = float(x1), top = float(y1), right = float(x2), bottom = float(y2);
    current_->blitArbitraryQuad(0, 0, u, 0, u, v, 0, v, left, top, right, top, right, bottom, left, bottom);
}

void ImageMap::blitAlphaQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    if (const Cell* cell = drawableCell()) {
        const float l = float(cell->x1), t = float(cell->y1), r = float(cell->x2), b = float(cell->y2);
        // Source and destination corners pair up in the order top left, top right, bottom right,
        // bottom left; another order would twist or mirror the cell.
        current_->blitArbitraryQuad(l, t, r, t, r, b, l, b, x1, y1, x2, y2, x3, y3, x4, y4);
    }
}

void ImageMap::blitTile(float x1, float y1, float x2, float y2, int type) {
    // The cell corner drawn at each destination corner (top left, top right, bottom right, bottom
    // left), by type: the four turns, then the four mirror images.
    enum { TL, TR, BR, BL };
    // In type 1 the cell's top right lands at the top left, a quarter turn anticlockwise; type 4
    // swaps left and right.
    static const int kCorners[8][4] = {
        {TL, TR, BR, BL}, {TR, BR, BL, TL}, {BR, BL, TL, TR}, {BL, TL, TR, BR},
        {TR, TL, BL, BR}, {TL, BL, BR, TR}, {BL, BR, TR, TL}, {BR, TR, TL, BL},
    };
    const Cell* cell = drawableCell();
    // The type indexes the table, so values outside 0..7 draw nothing.
    if (!cell || type < 0 || type > 7) {
        return;
    }
    const float l = float(cell->x1), t = float(cell->y1), r = float(cell->x2), b = float(cell->y2);
    // Both arrays follow the order of the corner names, so a table entry picks the matching x and
    // y.
    const float cornerX[4] = {l, r, r, l};
    const float cornerY[4] = {t, t, b, b};
    const int* s = kCorners[type];
    // The destination stays an upright rectangle from (x1, y1) to (x2, y2); turning and mirroring
    // come from the order of the source corners alone.
    current_->blitArbitraryQuad(cornerX[s[0]], cornerY[s[0]], cornerX[s[1]], cornerY[s[1]], cornerX[s[2]],
                                cornerY[s[2]], cornerX[s[3]], cornerY[s[3]], x1, y1, x2, y1, x2, y2, x1, y2);
}

} // namespace ZGUI
