#pragma once

#include <memory>
#include <string>

class KTrueText;

namespace ZGUI {

// One TrueType font at one size, with its colour, kerning and clip rectangle.
// Texts are UTF-8. Coordinates are window pixels; y is the top of the line.
// A font whose file could not be read has no face: it measures 1 pixel and
// draws nothing.
class Font {
public:
    // Reads the font file and sizes it in points (at 96 dots per inch); black.
    Font(const std::string& path, long points);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The text's width in pixels with the font's kerning after every character; 1 without face.
    int getStringWidth(const std::string& text);
    // The line height in pixels; 1 without face.
    int getHeightPix();

    // Draws the text with its left edge at x, its end at x, or centred between
    // x1 and x2 (starting left of x1 when it is wider). With clipping on, a
    // text whose box does not lie wholly inside the clip rectangle is not drawn.
    void drawStringFromLeft(const std::string& text, int x, int y);
    void drawStringFromRight(const std::string& text, int x, int y);
    void drawStringCentered(const std::string& text, int x1, int x2, int y);

    // The text colour and alpha, 0..1.
    void setColour(double r, double g, double b, double a);
    // Extra pixels after every character (0 at first).
    void setKerning(float pixels) { kerning_ = pixels; }
    float getKerning() const { return kerning_; }
    // Clipping on to the rectangle (x1, y1)-(x2, y2), or off.
    void setClip(bool on, int x1, int y1, int x2, int y2);
    // Moves the glyphs of one character code down by that many pixels.
    void addToYOffset(unsigned long code, int pixels);

private:
    // True when clipping is on and the box of a text at (left, top) leaves the clip rectangle.
    bool clippedAway(const std::string& text, int left, int top);

    std::unique_ptr<KTrueText> face_;
    float kerning_ = 0;
    bool clip_ = false;
    int clipX1_ = 0, clipY1_ = 0, clipX2_ = 0, clipY2_ = 0;
};

} // namespace ZGUI
