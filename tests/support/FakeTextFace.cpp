/*
 * Stands in for a real font with predictable character widths and keeps a record of what was
 * drawn. Measuring and recording both decode the text with the same resolved encoding. The drawing
 * calls hand over to the inherited pen routines, while getGlyph and blitGlyph supply glyph cells
 * and log the blits.
 */
#include "FakeTextFace.h"

namespace goo_test {

// count is in characters, not bytes, since decodeChar moves pos on by itself; a zero code ends the
// text early. Characters that do not exist use up the count but add no width. Kerning is added for
// each existing character, the last included, and is scaled with the rest: advances of 10 and 10
// with kerning 1 at scale 2 give 44.
float FakeTextFace::width(const char* text, long count, float kerning, float scale, long enc) {
    enc = resolveEncoding(enc);
    float sum = 0;
    long pos = 0;
    for (long i = 0; i < count; ++i) {
        const unsigned long code = decodeChar(enc, text, pos, true);
        if (code == 0) {
            break;
        }
        if (doesCharExist(code)) {
            sum += getCharWidth(code, kerning);
        }
    }
    return sum * scale;
}

float FakeTextFace::getStringWidth(const char* text, float kerning, float scale, long enc) {
    // A count no real text reaches, so the terminating zero ends the loop.
    return width(text, 1L << 30, kerning, scale, enc);
}

float FakeTextFace::getNCharWidth(const char* text, long count, float kerning, float scale) {
    return width(text, count, kerning, scale, -1);
}

float FakeTextFace::getCharWidth(unsigned long code, float kerning) {
    return doesCharExist(code) ? advanceOf(code) + kerning : 0;
}

bool FakeTextFace::doesCharExist(unsigned long code) {
    return code >= 32 && code != 0xFEFF && code != 0xFFFD;
}

void FakeTextFace::record(const char* text, long x, long y, float kerning, long enc) {
    enc = resolveEncoding(enc);
    Line line{U"", x, y, kerning, m_fSpaceAdjustment};
    long pos = 0;
    // Characters without a glyph are kept too, so the record shows the whole decoded text.
    for (unsigned long code; (code = decodeChar(enc, text, pos, true)) != 0;) {
        line.text += static_cast<char32_t>(code);
    }
    lines.push_back(line);
}

void FakeTextFace::drawStringFromLeft(const char* text, long x, long y, float kerning, long enc) {
    // Only this call adds to lines; the other three drawing calls do not.
    record(text, x, y, kerning, enc);
    penFromLeft(text, x, y, kerning, 1.0f, resolveEncoding(enc), m_fSpaceAdjustment);
}

void FakeTextFace::drawStringFromRight(const char* text, long x, long y, float kerning) {
    penFromRight(text, x, y, kerning, resolveEncoding(-1));
}

void FakeTextFace::drawStringFromLeftF(const char* text, float x, float y, float kerning, float scale,
                                       long enc) {
    penFromLeft(text, x, y, kerning, scale, resolveEncoding(enc), m_fSpaceAdjustment);
}

void FakeTextFace::drawStringFromRightF(const char* text, float x, float y, float kerning) {
    penFromRight(text, x, y, kerning, resolveEncoding(-1));
}

bool FakeTextFace::getGlyph(unsigned long code, KTextGlyph& glyph) {
    if (!doesCharExist(code)) {
        return false;
    }
    glyph = KTextGlyph();
    glyph.page = static_cast<long>(code); // lets the blit record say which code it drew
    glyph.x2 = advanceOf(code);
    glyph.y2 = kHeight;
    glyph.advance = advanceOf(code);
    return true;
}

void FakeTextFace::blitGlyph(const KTextGlyph& glyph, float sx1, float sy1, float sx2, float sy2, float destX,
                             float destY, float) {
    blits.push_back({static_cast<unsigned long>(glyph.page), sx1, sy1, sx2, sy2, destX, destY});
}

} // namespace goo_test
