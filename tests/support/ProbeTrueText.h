#pragma once

#include "KTrueText.h"

#include <gtest/gtest.h>

namespace goo_test {

// A font every test machine has (the setup script installs it).
inline const char* const kTestFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A TrueType face that shows the glyph a code is drawn with.
class ProbeTrueText : public KTrueText {
public:
    using KTrueText::KTrueText;
    // The glyph of a code; a test failure when the face has none.
    KTextGlyph glyphOf(unsigned long code) {
        KTextGlyph glyph;
        EXPECT_TRUE(getGlyph(code, glyph)) << code;
        return glyph;
    }
    bool hasGlyph(unsigned long code) {
        KTextGlyph glyph;
        return getGlyph(code, glyph);
    }
};

} // namespace goo_test
