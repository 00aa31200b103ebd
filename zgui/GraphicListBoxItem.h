#pragma once

#include <string>

namespace ZGUI {

class CellPair;
class ImageMap;

// One entry of a graphic list: a picture cell fitted into the entry's box, with an optional caption
// under it. The map belongs to the image-map registry.
class GraphicListBoxItem {
public:
    GraphicListBoxItem() = default;
    GraphicListBoxItem(ImageMap* map, int cell) : imageMap(map), cell(cell) {}

    void setGraphic(ImageMap* map, int index);
    // The pair's map and cell; none clears the picture.
    void setCellPair(CellPair* pair);
    void setText(const std::string& value) { text = value; }
    const std::string& getText() const { return text; }
    ImageMap* getImageMap() const { return imageMap; }
    int getCell() const { return cell; }

    // Draws the entry into the box (x, y, w, h): the cell scaled down to fit, centred above the
    // caption's line when it has one.
    void draw(int x, int y, int w, int h, float alpha);

private:
    ImageMap* imageMap = nullptr;
    int cell = -1;
    std::string text;
};

} // namespace ZGUI
