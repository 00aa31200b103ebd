/*
 * Lets text code be measured and checked without a font or a screen. Widths follow from a code's
 * value alone, so a test can work them out by hand, and draws end up as entries in two public
 * vectors. A test sets the encoding if it needs another, hands the face to the code under test,
 * then compares the entries. Colour, blend and alpha settings are dropped and leave no trace.
 */
#pragma once

#include "KTextFace.h"

#include <string>
#include <vector>

namespace goo_test {

// A text face without pictures: every code from 32 has a glyph of fixed width
// (10 pixels, 20 for codes from U+1000), U+FFFD is missing, and the face records
// its line draws and glyph blits instead of drawing.
class FakeTextFace : public KTextFace {
public:
    static constexpr long kHeight = 12;

    struct Line {
        std::u32string text;
        long x;
        long y;
        float kerning;
        float spaceAdjustment;
    };
    struct Blit {
        unsigned long code;
        float sx1, sy1, sx2, sy2;
        float x, y;
    };

    // The advance of a code in this face.
    static float advanceOf(unsigned long code) { return code >= 0x1000 ? 20.0f : 10.0f; }

    // getTextEncoding returns this as it stands, so a test can change it between calls.
    long encoding = 1;
    std::vector<Line> lines;
    std::vector<Blit> blits;

    float spaceAdjustment() const { return m_fSpaceAdjustment; }

    long getTextEncoding() override { return encoding; }
    long getHeightPix() override { return kHeight; }
    // The encoding parameter hides the member of that name. Defaults written here count only for
    // calls through this type, as C++ takes them from the static type.
    float getStringWidth(const char* text, float kerning = 0, float scale = 1, long encoding = -1) override;
    float getNCharWidth(const char* text, long count, float kerning, float scale) override;
    float getCharWidth(unsigned long code, float kerning) override;
    float getCharXOffset(unsigned long) override { return 0; }
    void setColor(float, float, float, float) override {}
    void setBlitColor(float, float, float, float) override {}
    void setBlend(float) override {}
    void setAlphaMode(long) override {}
    // Overriding this name hides the other overloads in KTextFace, so the using lines below bring
    // them back.
    void drawStringFromLeft(const char* text, long x, long y, float kerning = 0, long encoding = -1) override;
    void drawStringFromRight(const char* text, long x, long y, float kerning = 0) override;
    void drawStringFromLeftF(const char* text, float x, float y, float kerning, float scale,
                             long encoding) override;
    void drawStringFromRightF(const char* text, float x, float y, float kerning) override;
    bool doesCharExist(unsigned long code) override;

    using KTextFace::drawStringCentered;
    using KTextFace::drawStringFromLeft;
    using KTextFace::drawStringFromRight;

protected:
    bool getGlyph(unsigned long code, KTextGlyph& glyph) override;
    void blitGlyph(const KTextGlyph& glyph, float sx1, float sy1, float sx2, float sy2, float destX,
                   float destY, float scale) override;
    bool hasGlyphTable() override { return true; }

private:
    float width(const char* text, long count, float kerning, float scale, long encoding);
    void record(const char* text, long x, long y, float kerning, long encoding);
};

} // namespace goo_test
