#pragma once

#include "TintedButton.h"

#include <memory>
#include <string>

namespace ZGUI {

class CellPair;
class ImageMap;

// A button drawn from four registered cells (up, down, over, disabled) or
// from one picture it loads itself, which takes precedence. Each state has a
// tint; the look moves by a shift while down. With its natural size the
// button takes the size of the current cell; otherwise the cell is stretched
// over it. The cells belong to the image-map registry; the loaded picture's
// map belongs to the button.
class GraphicButton : public TintedButton {
public:
    GraphicButton();
    ~GraphicButton() override;

    // The four looks by registered cell-pair name; an unknown name leaves that look empty.
    void setGraphic(const std::string& up, const std::string& down, const std::string& over,
                    const std::string& disabled);
    // Loads the picture file (graphics folder, no extension) as the only look.
    void setLoadGraphic(const std::string& fileName);
    void setShiftOnDown(int x, int y);

    void updateSelf() override;
    void draw() override;

private:
    // Selects the current cell on its map and tints the map; none when there is nothing to draw.
    ImageMap* currentLook();
    // The look index of the state (unknown states look up).
    CellPair* looks[4] = {nullptr, nullptr, nullptr, nullptr};
    std::unique_ptr<ImageMap> loaded;
    int shiftX = 0, shiftY = 0;
};

} // namespace ZGUI
