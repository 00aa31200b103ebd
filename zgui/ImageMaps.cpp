/*
 * Builds a name-to-picture registry from imagemaps.xml and serves lookups from it. The first call
 * to instance() reads the XML: each entry becomes an ImageMap with its size, mipmap settings and
 * cells, and each named cell becomes a CellPair holding a plain pointer into its map. Because of
 * those pointers, pairs must go before the map they refer to, both on deletion and when a map is
 * replaced. Needs set on the maps only take effect when loadUnloadNeeded runs.
 */
#include "ImageMaps.h"

#include "CellPair.h"
#include "ImageMap.h"
#include "Log.h"
#include "Pathnames.h"
#include "XmlDocument.h"

namespace ZGUI {

ImageMaps* ImageMaps::pinstance_ = nullptr;

namespace {

// Grid attributes: width and height are required, number defaults to every cell.
bool readGrid(const XmlElement& element, int& width, int& height, int& number) {
    // Set before the query, whose result is ignored, so a grid without a number still passes with
    // -1.
    number = -1;
    element.queryIntAttribute("number", number);
    return element.queryIntAttribute("width", width) == 0 && element.queryIntAttribute("height", height) == 0;
}

} // namespace

ImageMaps* ImageMaps::instance() {
    if (!pinstance_) {
        // The constructor reads the XML before pinstance_ is set, so nothing it runs may call
        // instance(), get() or getPair(): that would start a second registry. Loading comes
        // afterwards, when such calls find this one.
        pinstance_ = new ImageMaps();
        pinstance_->loadUnloadNeeded();
    }
    return pinstance_;
}

void ImageMaps::deleteInstance() {
    // Resetting the pointer lets a later instance() call read the XML again. Needs set on the old
    // maps are lost with them.
    delete pinstance_;
    pinstance_ = nullptr;
}

ImageMaps::ImageMaps() {
    readXML(Pathnames::instance()->getGraphics() + "imagemaps.xml");
}

ImageMaps::~ImageMaps() {
    // Pairs first: they point into the maps.
    cellPairs_.clear();
    imageMaps_.clear();
}

ImageMap* ImageMaps::get(const std::string& name) {
    return (*instance())[name];
}

CellPair* ImageMaps::getPair(const std::string& name) {
    ImageMaps* registry = instance();
    auto found = registry->cellPairs_.find(name);
    return found == registry->cellPairs_.end() ? nullptr : found->second.get();
}

ImageMap* ImageMaps::operator[](const std::string& name) const {
    // Uses find rather than the map's own [] because that would insert a null entry for an unknown
    // name, and the loops over imageMaps_ dereference each entry without a check.
    auto found = imageMaps_.find(name);
    return found == imageMaps_.end() ? nullptr : found->second.get();
}

void ImageMaps::addPair(const std::string& name, ImageMap* imageMap, int cell) {
    cellPairs_[name] = std::make_unique<CellPair>(imageMap, cell);
}

// A positive n only raises needs: setAllNeeded(64) leaves a map whose need is 200 at 200. Only
// zero or less lowers them, which is why a screen clears with 0 before stating its own needs.
void ImageMaps::setAllNeeded(int n) {
    for (auto& entry : imageMaps_) {
        entry.second->setNeeded(n);
    }
}

void ImageMaps::loadUnloadNeeded() {
    // Freeing first keeps the old pictures and the new ones from being held together.
    for (auto& entry : imageMaps_) {
        entry.second->unloadUneeded();
    }
    for (auto& entry : imageMaps_) {
        entry.second->loadNeeded();
    }
}

void ImageMaps::setCorrectOldOrNewVersions() {
    for (auto& entry : imageMaps_) {
        entry.second->setCorrectOldOrNewVersion();
    }
}

void ImageMaps::readXML(const std::string& path) {
    XmlDocument document;
    document.loadFile(path);
    XmlElement root = document.getRoot();
    root.forEachChild("imagemap", [&](XmlElement& element) { readImageMap(element); });
}

void ImageMaps::readImageMap(XmlElement& element) {
    std::string name;
    std::string fileName;
    // Without both a name and a file name the entry is skipped, before any map or pair is made.
    if (element.queryStringAttribute("name", name) != 0 ||
        element.queryStringAttribute("filename", fileName) != 0) {
        return;
    }
    auto imageMap = std::make_unique<ImageMap>(fileName);
    bool alwaysNeeded = false;
    element.queryBoolAttribute("alwaysneeded", alwaysNeeded);
    imageMap->setAlwaysNeeded(alwaysNeeded);
    int width = -1;
    int height = -1;
    element.queryIntAttribute("width", width);
    element.queryIntAttribute("height", height);
    // Must come before the children are read, since grids and full-image cells are laid out over
    // this size and the picture itself is not loaded yet.
    imageMap->setDim(width, height);
    int levels = 0;
    element.queryIntAttribute("automipmaplevels", levels);
    imageMap->setAutoMipMapLevels(levels);
    bool useMipMaps = true;
    // The setter is called only when the attribute was read; otherwise the map keeps its own
    // default.
    if (element.queryBoolAttribute("usemipmaps", useMipMaps) == 0) {
        imageMap->setUseMipMaps(useMipMaps);
    }

    // Children in document order, so cell numbers count across grids and single cells.
    element.resetIterateChildren();
    for (XmlElement child = element.iterateChildren(); child.isValid(); child = element.iterateChildren()) {
        const std::string tag = child.getName();
        int w = 0, h = 0, number = -1;
        // A grid lacking width or height matches none of the branches and adds no cells, so the
        // numbers of later cells move down.
        if (tag == "cellgrid" && readGrid(child, w, h, number)) {
            imageMap->cellGrid(w, h, number);
        } else if (tag == "cellgridpadded" && readGrid(child, w, h, number)) {
            imageMap->cellGridPadded(w, h, number);
        } else if (tag == "cell") {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (child.queryIntAttribute("x1", x1) != 0 || child.queryIntAttribute("y1", y1) != 0 ||
                child.queryIntAttribute("x2", x2) != 0 || child.queryIntAttribute("y2", y2) != 0) {
                continue;
            }
            imageMap->addCell(x1, y1, x2, y2);
            std::string cellName;
            child.queryStringAttribute("name", cellName);
            if (!cellName.empty()) {
                // The cell just added is the last one, hence the count minus 1: after a grid of 8
                // cells (0 to 7) it is number 8. The raw pointer stays good when the map is handed
                // to addImageMap, because only its owner changes, not its address.
                addPair(cellName, imageMap.get(), imageMap->getNumCells() - 1);
            }
        } else if (tag == "fullimagecell") {
            imageMap->addFullImageCell();
        }
    }
    addImageMap(name, std::move(imageMap));
}

void ImageMaps::addImageMap(const std::string& name, std::unique_ptr<ImageMap> imageMap) {
    // For a new name this creates an empty slot, filled at the end of the method.
    std::unique_ptr<ImageMap>& slot = imageMaps_[name];
    if (slot) {
        eng::logLine(eng::LogPriority::Warn, "ImageMaps",
                     "image map " + name + " is defined twice: the later one is used");
        // Drops the pairs that point into the map about to be freed. The new map's pairs are
        // already registered at this point and stay, as they point to a different map. The
        // iterator is taken from erase or std::next, so removing an entry does not break the loop.
        for (auto pair = cellPairs_.begin(); pair != cellPairs_.end();) {
            pair = pair->second->getImageMap() == slot.get() ? cellPairs_.erase(pair) : std::next(pair);
        }
    }
    slot = std::move(imageMap);
}

} // namespace ZGUI
