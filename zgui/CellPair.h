#pragma once

namespace ZGUI {

class ImageMap;

// A named picture cell: one cell of one image map. The map is not owned (the image-map registry
// owns both the map and the pair).
class CellPair {
public:
    CellPair(ImageMap* imageMap, int cell) : imageMap_(imageMap), cell_(cell) {}

    // Selects the pair's cell on its map.
    void setCell();

    ImageMap* getImageMap() const { return imageMap_; }
    int getCell() const { return cell_; }

private:
    ImageMap* imageMap_;
    int cell_;
};

} // namespace ZGUI
