#pragma once

#include "TintedButton.h"

#include <string>

namespace ZGUI {

class CellPair;
class ImageMap;

// A button drawn in three slices per state (a left cap, a middle cell
// repeated across, a right cap) with a tint per state, a centred white text
// (grey when disabled) and an optional icon before it. Starts with the
// standard "gbguibutton" cells for every state, down tinted 0.8 and font 0.
// Cells and icon belong to the image-map registry.
class TextButton : public TintedButton {
public:
    TextButton();
    ~TextButton() override = default;

    // Left, middle and right cell-pair names of a state; unknown names leave that slice empty.
    void setUpGraphics(const std::string& left, const std::string& middle, const std::string& right);
    void setDownGraphics(const std::string& left, const std::string& middle, const std::string& right);
    void setOverGraphics(const std::string& left, const std::string& middle, const std::string& right);
    void setDisabledGraphics(const std::string& left, const std::string& middle, const std::string& right);
    void setText(const std::string& text) { this->text = text; }
    const std::string& getText() const { return text; }
    // The icon from a cell pair (not owned); none removes the icon.
    void setIconCellPair(CellPair* pair);
    void setIconImageMap(ImageMap* map) { iconMap = map; }
    void setIconImageMapCell(int cell) { iconCell = cell; }

    void draw() override;

private:
    struct Slices {
        CellPair* left = nullptr;
        CellPair* middle = nullptr;
        CellPair* right = nullptr;
    };
    void setGraphics(int forState, const std::string& left, const std::string& middle,
                     const std::string& right);
    // The middle cell repeated over the span between the caps, clipped to it.
    void drawMiddle(CellPair* middle, int x1, int x2, const Colour& tint, float alpha);
    void drawText();

    std::string text;
    Slices slices[4];
    ImageMap* iconMap = nullptr;
    int iconCell = 0;
};

} // namespace ZGUI
