#pragma once

#include "Window.h"

namespace ZGUI {

class CellPair;
class ImageMap;

// A window that shows one cell of an image map with a blit colour: at the cell's own pixel size
// while the window keeps its natural size, else stretched over the window. The map belongs to the
// image-map registry (or to whoever handed it in).
class Graphic : public Window {
public:
    // No picture, cell -1, white.
    Graphic();

    void setColour(float r, float g, float b, float a);
    // The blit colour, r, g, b, a.
    const float* getColour() const { return colour; }
    // Shows the pair's cell; none clears the picture.
    void setCellPair(CellPair* pair);
    // Shows a cell of a map; a natural-size window takes the cell's size.
    void setGraphic(ImageMap* map, int cell);
    ImageMap* getImageMap() const { return imageMap; }
    int getCell() const { return cell; }

    // A natural-size window keeps the cell's size (before the alignment is worked out).
    void updateSelf() override;
    // Nothing at all without a map, children included.
    void draw() override;

private:
    void takeCellSize();

    ImageMap* imageMap = nullptr;
    int cell = -1;
    float colour[4] = {1, 1, 1, 1};
};

} // namespace ZGUI
