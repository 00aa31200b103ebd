#pragma once

#include <string>

namespace ZGUI {

class CellPair;
struct PixelRect;

// A row drawn from three named cells: the left and right ones at the ends, the middle one repeated
// between them. The cells belong to the image-map registry.
class CellRow {
public:
    // Looks the three names up; an empty or unknown name leaves that part without a picture.
    void setCells(const std::string& left, const std::string& middle, const std::string& right);
    // Draws the row from x1 to x2 with its top at y, cut to the clip rectangle.
    void draw(int x1, int x2, int y, float alpha, const PixelRect& clip) const;
    // The tallest of the three cells; 0 without pictures.
    int getHeight() const;

private:
    CellPair* left = nullptr;
    CellPair* middle = nullptr;
    CellPair* right = nullptr;
};

} // namespace ZGUI
