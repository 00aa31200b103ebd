/*
 * Loads a picture as a list of chunks and draws it by going through that list. Both loaders start
 * by clearing the old content, fetch their maps through addMap, and then record for each chunk a
 * map, a cell index and an offset. The drawing methods select a chunk's cell before asking its
 * size, because the chunks of one file share a map. A failed load leaves the object empty.
 */
#include "ChunkedImage.h"

#include "ImageMap.h"
#include "Log.h"
#include "Options.h"
#include "PlainFileName.h"
#include "XmlDocument.h"

namespace ZGUI {

namespace {

const char* const kLogTag = "ChunkedImage";

void logProblem(const std::string& text) {
    eng::logLine(eng::LogPriority::Error, kLogTag, text);
}

} // namespace

ChunkedImage::ChunkedImage() = default;
ChunkedImage::~ChunkedImage() = default;

void ChunkedImage::clear() {
    width = height = 0;
    // Chunks hold plain pointers into maps, so the two lists are emptied together.
    chunks.clear();
    maps.clear();
}

ImageMap* ChunkedImage::addMap(const std::string& folder, const std::string& name) {
    // Checked before the name is joined to the folder, so a rejected name never becomes a path.
    if (!isPlainFileName(name)) {
        logProblem("picture name \"" + name + "\" is not a plain file name: left out");
        return nullptr;
    }
    // Each map is held by its own pointer, so the addresses kept in chunks stay valid when the
    // vector grows.
    maps.push_back(std::make_unique<ImageMap>(folder, name));
    ImageMap* map = maps.back().get();
    map->setAlwaysNeeded(true);
    map->setUseMipMaps(false);
    map->loadNeeded();
    // A picture that fails to load is only logged here and its map is still returned. loadXML
    // keeps such a map and its chunks, while loadNonChunked treats it as a failure.
    if (!map->isImageLoaded()) {
        logProblem("picture " + folder + name + " could not be loaded");
    }
    return map;
}

bool ChunkedImage::loadXML(const std::string& folder, const std::string& name) {
    clear();
    if (!isPlainFileName(name)) {
        logProblem("description name \"" + name + "\" is not a plain file name");
        return false;
    }
    XmlDocument document;
    document.loadFile(folder + name);
    XmlElement root = document.getRoot();
    // The queries return 0 on success. Width may already be filled in when height fails, hence the
    // clear below.
    if (!document.isLoadOkay() || !root.isValid() || root.queryIntAttribute("width", width) != 0 ||
        root.queryIntAttribute("height", height) != 0) {
        logProblem("description " + folder + name + " is missing or has no width and height");
        clear();
        return false;
    }
    root.forEachChild("file", [&](XmlElement& file) {
        std::string fileName;
        file.queryStringAttribute("name", fileName);
        ImageMap* map = addMap(folder, fileName);
        if (!map) {
            // Leaves only this file's callback; the remaining files are still read.
            return;
        }
        file.forEachChild("chunk", [&](XmlElement& chunk) {
            int x1, y1, x2, y2, dx, dy;
            // The checks stop at the first failed query, so the six numbers are used only when all
            // were read.
            if (chunk.queryIntAttribute("x1", x1) || chunk.queryIntAttribute("y1", y1) ||
                chunk.queryIntAttribute("x2", x2) || chunk.queryIntAttribute("y2", y2) ||
                chunk.queryIntAttribute("dx", dx) || chunk.queryIntAttribute("dy", dy)) {
                logProblem("a chunk of " + fileName + " in " + name +
                           " lacks one of x1 y1 x2 y2 dx dy: left out");
                return;
            }
            map->addCell(x1, y1, x2, y2);
            // The cell just added is the last one, so its index is the count less one.
            chunks.push_back({map, map->getNumCells() - 1, dx, dy});
        });
    });
    return true;
}

bool ChunkedImage::loadNonChunked(const std::string& folder, const std::string& name) {
    clear();
    ImageMap* map = addMap(folder, name);
    if (!map || !map->isImageLoaded()) {
        clear();
        return false;
    }
    map->calcWidthHeight();
    map->addFullImageCell();
    width = map->getWidth();
    height = map->getHeight();
    chunks.push_back({map, map->getNumCells() - 1, 0, 0});
    return true;
}

void ChunkedImage::blitAlphaRectFx(int x, int y, float alpha) {
    const int screenW = Options::instance()->getWidth();
    const int screenH = Options::instance()->getHeight();
    for (const Chunk& chunk : chunks) {
        chunk.map->setCell(chunk.cell);
        const int left = x + chunk.x, top = y + chunk.y;
        // Skips a chunk that only touches the screen's edge: on a screen 800 wide, one at left 800
        // is skipped, and so is one 64 wide at left -64.
        if (left >= screenW || top >= screenH || left + chunk.map->getCellWidth() <= 0 ||
            top + chunk.map->getCellHeight() <= 0) {
            continue;
        }
        chunk.map->blitAlphaRectFx(left, top, 0, 1, alpha, false, false);
    }
}

void ChunkedImage::blitAlphaRectSize(int x, int y, int w, int h, float alpha) {
    // Guards the divisions below; an empty picture has size 0.
    if (width <= 0 || height <= 0) {
        return;
    }
    // In floating point: a picture drawn smaller than itself must not scale to nothing.
    const double scaleX = double(w) / width, scaleY = double(h) / height;
    for (const Chunk& chunk : chunks) {
        chunk.map->setCell(chunk.cell);
        // Offset and size use the same scale, so neighbours still meet. A picture 1024 wide drawn
        // at x 0 and 512 wide has scale 0.5, and a chunk at 256 with a cell 256 wide covers 128 to
        // 256, where a chunk at 512 begins.
        const double left = x + chunk.x * scaleX, top = y + chunk.y * scaleY;
        chunk.map->stretchAlphaRect(float(left), float(top), float(left + chunk.map->getCellWidth() * scaleX),
                                    float(top + chunk.map->getCellHeight() * scaleY), 0, alpha, false, false);
    }
}

} // namespace ZGUI
