/*
 * Checks text measuring, clipping, colour and the shared set of four fonts, using a font file from
 * the game's content. Drawing only queues commands, one for each glyph of the texts used here, so
 * the tests count them or read a vertex of the newest one. Nothing empties the queue within a
 * test, so counts are taken as differences or as running totals.
 */
#include "Font.h"
#include "DrawingTestWindow.h"
#include "FileSystem.h"
#include "Fonts.h"
#include "KCore.h"
#include "Pathnames.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

// A started frame in a 200x100 window whose factory has made a window (so
// glyph pages get pictures), with the game's content folder and a fresh
// preferences folder; no font set is left before or after.
class FontTest : public ::testing::Test {
protected:
    FontTest() : window(kWidth, kHeight), writable(goo_test::makeTempDir("fonts")) {
        delete KCore::createKWindow(0, true);
        window.frameLoop().files().setContentPath(GOO_SOURCE_DIR "/content");
        window.frameLoop().files().setWritablePath(writable);
        // Both instances are dropped after the folders are set, so the next use builds them from
        // these paths and not from those of an earlier test.
        ZGUI::Fonts::deleteInstance();
        ZGUI::Pathnames::deleteInstance();
        window.beginFrame();
    }
    ~FontTest() override {
        // Dropped before the temporary folder is removed, so neither is left pointing into it.
        ZGUI::Fonts::deleteInstance();
        ZGUI::Pathnames::deleteInstance();
        goo_test::removeTree(writable);
    }

    std::string fontFile(const char* name) { return ZGUI::Pathnames::instance()->getFonts() + name; }
    size_t quads() { return window.pendingTriangles().size(); }
    // Top of the first glyph drawn by the last draw.
    float firstGlyphTop() { return goo_test::windowPoint(*window.pendingTriangles().back(), 0, kHeight).y; }

    goo_test::DrawingTestWindow window;
    std::string writable;
};

TEST_F(FontTest, KerningWidensEveryCharacterOfUtf8Text) {
    ZGUI::Font font(fontFile("DejaVuSans.ttf"), 20);
    const std::string cafe = "Caf\xC3\xA9"; // four characters in five bytes
    int plain = font.getStringWidth(cafe);
    EXPECT_GT(plain, 20);
    EXPECT_GT(font.getHeightPix(), 20);
    font.setKerning(2);
    EXPECT_EQ(font.getKerning(), 2);
    // Kerning is added once per character, the last one included: 4 * 2 = 8. Counting bytes would
    // give 10.
    EXPECT_EQ(font.getStringWidth(cafe), plain + 8);
    font.setKerning(-1);
    // Negative kerning narrows the text in the same way, by 4 * 1.
    EXPECT_EQ(font.getStringWidth(cafe), plain - 4);
    EXPECT_EQ(font.getStringWidth(""), 0);
}

TEST_F(FontTest, AFontWithoutItsFileMeasuresOnePixelAndDrawsNothing) {
    ZGUI::Font font(fontFile("none.ttf"), 20);
    // Both measures are 1 and not 0, unlike the width of an empty text in a font that loaded.
    EXPECT_EQ(font.getStringWidth("Goo"), 1);
    EXPECT_EQ(font.getHeightPix(), 1);
    font.drawStringFromLeft("Goo", 0, 0);
    font.drawStringCentered("Goo", 0, 100, 0);
    EXPECT_EQ(quads(), 0u);
}

TEST_F(FontTest, WithClippingOnOnlyTextsWhollyInsideAreDrawn) {
    ZGUI::Font font(fontFile("DejaVuSans.ttf"), 14);
    int width = font.getStringWidth("Goo"), height = font.getHeightPix();
    // The clip is exactly as large as the text, so a shift of one pixel decides whether it is
    // drawn.
    font.setClip(true, 10, 10, 10 + width, 10 + height);
    struct Case {
        const char* name;
        int how; // 0 from the left at x, 1 from the right at x, 2 centred on x..x + 20
        int x, y;
        bool drawn;
    } cases[] = {
        {"left, exactly inside", 0, 10, 10, true},
        {"left, one pixel too far left", 0, 9, 10, false},
        {"left, one pixel too low", 0, 10, 11, false},
        {"right, ending at the clip's edge", 1, 10 + width, 10, true},
        {"right, one pixel past it", 1, 11 + width, 10, false},
        {"centred over a span wider than the clip", 2, 10 + width / 2 - 10, 10, true},
        {"centred, well outside", 2, 150, 10, false},
    };
    // The centred case uses a span 20 wide around 10 + width / 2, the middle of the clip. The text
    // may stick out of that span and is still drawn, because only the clip counts.
    for (const Case& c : cases) {
        size_t before = quads();
        if (c.how == 0) {
            font.drawStringFromLeft("Goo", c.x, c.y);
        } else if (c.how == 1) {
            font.drawStringFromRight("Goo", c.x, c.y);
        } else {
            font.drawStringCentered("Goo", c.x, c.x + 20, c.y);
        }
        // Three glyphs or none: a text that crosses the edge is left out whole, never cut.
        EXPECT_EQ(quads() - before, c.drawn ? 3u : 0u) << c.name;
    }
    font.setClip(false, 0, 0, 0, 0);
    font.drawStringFromLeft("Goo", 150, 90);
    // Three of the cases above drew their three glyphs and this unclipped text adds three more, 12
    // in all. It lies outside the old clip, so it shows that clipping is off.
    EXPECT_EQ(quads(), 3u * 4);
}

TEST_F(FontTest, TheSetHasFourSizesAndLowersSmallLettersOfTheSmallest) {
    ZGUI::Fonts* fonts = ZGUI::Fonts::instance();
    int heights[ZGUI::Fonts::kFontCount];
    for (int i = 0; i < ZGUI::Fonts::kFontCount; ++i) {
        ASSERT_NE(fonts->getFont(i), nullptr);
        heights[i] = fonts->getFont(i)->getHeightPix();
    }
    // The index does not follow the size: 3 is the largest font and 2 the smallest.
    EXPECT_GT(heights[3], heights[0]); // 30 points
    EXPECT_GT(heights[0], heights[1]); // 26
    EXPECT_GT(heights[1], heights[2]); // 20 over 14
    EXPECT_EQ(fonts->getFont(-1), nullptr);
    EXPECT_EQ(fonts->getFont(4), nullptr);

    ZGUI::Font plain(fontFile("DejaVuSans.ttf"), 14);
    for (const char* letter : {"a", "x", "b", "A"}) {
        plain.drawStringFromLeft(letter, 0, 0);
        // Each text is a single letter, so the newest command is also its first glyph.
        float plainTop = firstGlyphTop();
        fonts->getFont(2)->drawStringFromLeft(letter, 0, 0);
        // Window y grows downwards, so a lowered letter has a top one pixel greater. The letters
        // "b" and "A" must stay where the plain font puts them.
        bool lowered = letter[0] == 'a' || letter[0] == 'x';
        EXPECT_FLOAT_EQ(firstGlyphTop(), plainTop + (lowered ? 1 : 0)) << letter;
    }
}

TEST_F(FontTest, TextIsDrawnInTheFontsColour) {
    ZGUI::Font font(fontFile("DejaVuSans.ttf"), 20);
    font.drawStringFromLeft("I", 0, 0);
    EXPECT_EQ(window.pendingTriangles().back()->vertices[0].r, 0); // black at first
    // Applies to later draws; the components run from 0 to 1 and reach the vertices as 0 to 255.
    font.setColour(1, 0, 0, 1);
    font.drawStringFromLeft("I", 0, 0);
    EXPECT_EQ(window.pendingTriangles().back()->vertices[0].r, 255);
}

} // namespace
