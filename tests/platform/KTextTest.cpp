/*
 * Checks bitmap-font text against small glyph tables built in the code. Some tests only look up
 * and measure; one draws into an offscreen window and reads back the queued quads before they are
 * rendered. A face keeps no font of its own here: the table, and for drawing also a picture, must
 * be set first. Encoding and extended character data are static and so shared between faces, which
 * is why the fixture resets them after each test. The name-counting tests need no face, because
 * that function is static.
 */
#include "KText.h"
#include "DrawingTestWindow.h"
#include "KCore.h"
#include "KGraphicHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The glyph's rectangle starts at column 0, row 0 and its far corner is inclusive, so entry('a',
// 10) covers columns 0 to 9 and rows 0 to 9. An entry with code 0 ends a table, and the tests must
// supply it because no length is passed along with the table.
KFont entry(unsigned long code, short advance, short height = 10, long xOffset = 0) {
    return KFont{
        code, 0,       0, static_cast<short>(advance - 1), static_cast<short>(height - 1), advance, height,
        0,    xOffset, 0};
}

TEST(KTextIncrementIndexInName, CountsUpTheNumberBeforeTheExtension) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"page.bmp", "page2.bmp"},
        {"page2.bmp", "page3.bmp"},
        {"page9.bmp", "page10.bmp"},
        {"page", "page2"},
        {"page41", "page42"},
        {"font.1.bmp", "font.2.bmp"},
        {"a.b.bmp", "a.b2.bmp"},
        {"page09.bmp", "page10.bmp"},
        {"page0.bmp", "page1.bmp"},
        {"999.bmp", "1000.bmp"},
        {"dir.v1/page", "dir.v1/page2"},
        {"/tmp/x.d/p7.bmp", "/tmp/x.d/p8.bmp"},
        {"99999999999999999999.b", "100000000000000000000.b"},
    };
    for (const Case& c : cases) {
        // The name is changed in place and may grow by a character, as from "page9.bmp" to
        // "page10.bmp", so the buffer needs spare room.
        char name[256];
        std::strcpy(name, c.before);
        EXPECT_TRUE(KText::incrementIndexInName(name)) << c.before;
        EXPECT_STREQ(name, c.after) << c.before;
    }
}

TEST(KTextIncrementIndexInName, RefusesNamesLongerThan254Characters) {
    char name[256];
    std::strcpy(name, std::string(253, 'x').c_str());
    EXPECT_TRUE(KText::incrementIndexInName(name)); // "2" makes 254 characters
    EXPECT_EQ(std::strlen(name), 254u);
    // 254 characters are still allowed, but turning the 9 into 10 adds one more. The refusal must
    // leave the name as it was.
    const std::string nine = std::string(253, 'x') + "9";
    std::strcpy(name, nine.c_str());
    EXPECT_FALSE(KText::incrementIndexInName(name)); // "10" would make 255
    EXPECT_EQ(name, nine);
}

class KTextTable : public ::testing::Test {
protected:
    // These statics outlive the test, so a test that switches them on would otherwise change the
    // widths measured by the next one.
    void TearDown() override {
        KText::g_bExtendedCharData = false;
        KText::g_nKTextEncoding = 0;
    }
};

TEST_F(KTextTable, FindsTheFirstEntryOfACodeAndNoFallback) {
    // 'a' stands in the table twice on purpose: the lookup must give index 0 and not 2.
    const KFont table[] = {entry('a', 10), entry('b', 12, 14), entry('a', 20), entry(0x4E2D, 30),
                           entry(0, 0, 16)};
    KText face;
    face.setFontTable(table);
    EXPECT_EQ(face.getCharTableIndex('a'), 0);
    EXPECT_EQ(face.getCharTableIndex('b'), 1);
    EXPECT_EQ(face.getCharTableIndex(0x4E2D), 3);
    EXPECT_EQ(face.getCharTableIndex('c'), -1);    // page there, slot empty
    EXPECT_EQ(face.getCharTableIndex(0x4E2E), -1); // the same for the other page
    EXPECT_EQ(face.getCharTableIndex(0x10000), -1);
    EXPECT_FALSE(face.doesCharExist('c'));
    EXPECT_EQ(face.getHeightPix(), 16); // the end entry counts
    face.setFontTable(nullptr);
    EXPECT_EQ(face.getHeightPix(), 0);
    EXPECT_EQ(face.getCharTableIndex('a'), -1);
    EXPECT_FLOAT_EQ(face.getStringWidth("ab"), 0);
}

TEST_F(KTextTable, MeasuresWithKerningButNotAfterTheLastCharacter) {
    const KFont table[] = {entry('a', 10), entry('b', 12), entry(0, 0)};
    KText face;
    face.setFontTable(table);
    // Kerning lies only between characters: 10 + 2 + 12 = 24.
    EXPECT_FLOAT_EQ(face.getStringWidth("ab", 2), 24);
    // The missing z adds neither width nor kerning, so the sum is again 24, halved by the scale.
    EXPECT_FLOAT_EQ(face.getStringWidth("azb", 2, 0.5f), 12); // z has no entry
    // Unlike getStringWidth, this counts kerning after the last character too: 10 + 2 + 12 + 2 =
    // 26.
    EXPECT_FLOAT_EQ(face.getNCharWidth("ab", 2, 2), 26);
    EXPECT_FLOAT_EQ(face.getNCharWidth("ab", 1, 2), 12);
    EXPECT_FLOAT_EQ(face.getNCharWidth("ab", 0, 2), 0);
    face.setGlobalKerning(0, 1);
    // Global kerning adds to the caller's: 10 + (2 + 1) + 12 = 25.
    EXPECT_FLOAT_EQ(face.getStringWidth("ab", 2), 25);
    EXPECT_FLOAT_EQ(face.getCharWidth('a', 2), 13);
    EXPECT_FLOAT_EQ(face.getCharWidth('z', 2), 0);
    EXPECT_FLOAT_EQ(face.getCharWidth(0, 2), 0);
}

TEST_F(KTextTable, ExtendedDataAddsTheOffsetsOfLaterCharacters) {
    KText::initializeAsUnicode(1);
    const KFont table[] = {entry('a', 10), entry('b', 12, 10, 3), entry(0xE9, 8), entry(0, 0)};
    KText face;
    face.setFontTable(table);
    EXPECT_EQ(face.getTextEncoding(), 1);
    // The x offset of 'b' counts when it follows another character, 10 + 3 + 12 = 25, but not when
    // it comes first, 12 + 10 = 22.
    EXPECT_FLOAT_EQ(face.getStringWidth("ab"), 25);
    EXPECT_FLOAT_EQ(face.getStringWidth("ba"), 22);
    // The two bytes are the UTF-8 form of code 0xE9, so they measure as one character.
    EXPECT_FLOAT_EQ(face.getStringWidth("\xC3\xA9"), 8);
    EXPECT_FLOAT_EQ(face.getCharXOffset('b'), 3);
    EXPECT_FLOAT_EQ(face.getCharWidth('b'), 15);
}

TEST_F(KTextTable, FontTableFilesAreNotRead) {
    KText face;
    long pages = 0, entries = 0;
    EXPECT_FALSE(face.loadFontTable("font.txt", pages, entries));
    EXPECT_STREQ(KCore::lastMessage(), "!!!!!KText::loadFontTable not implemented for Host build");
    EXPECT_FALSE(face.loadFontTableAndBitmap("font.txt", "font.png"));
    EXPECT_FALSE(face.loadFontBitmap("font.png", 8));
    EXPECT_EQ(face.getKGraphicPtr(8), nullptr);
}

TEST_F(KTextTable, DrawsGlyphRectanglesWithThePicturesOffsetAndKerning) {
    goo_test::DrawingTestWindow window(100, 50);
    KGraphicHost picture;
    std::vector<unsigned int> pixels(32 * 16, 0xFFFFFFFFu);
    ASSERT_TRUE(picture.makePictureFromArray(pixels.data(), 32, 16, true, true, false, nullptr));
    // The two glyphs lie side by side in the picture: 'a' in columns 0 to 9, 'b' in columns 10 to
    // 21, which makes 'b' 12 wide.
    const KFont table[] = {entry('a', 10), KFont{'b', 10, 0, 21, 9, 12, 10, 0, 0, 0}, entry(0, 0)};
    KText face;
    face.setFontTable(table);
    face.setKGraphic(&picture, 0);
    face.setYOffset(0, 3);
    face.setGlobalKerning(0, 1);
    window.beginFrame();
    face.drawStringFromLeft("acb", 5, 7, 2); // "c" has no entry and draws nothing
    auto quads = window.pendingTriangles();
    ASSERT_EQ(quads.size(), 2u);
    // The face's y offset of 3 is added to the asked 7.
    EXPECT_NEAR(goo_test::windowPoint(*quads[0], 0, 50).x, 5, 1e-3);
    EXPECT_NEAR(goo_test::windowPoint(*quads[0], 0, 50).y, 10, 1e-3);
    // The pen moves from 5 by the advance of 10 plus both kernings, 2 and 1, to 18. The unknown
    // 'c' moves it no further.
    EXPECT_NEAR(goo_test::windowPoint(*quads[1], 0, 50).x, 5 + 1 + 10 + 2, 1e-3);
    EXPECT_NEAR(goo_test::windowPoint(*quads[1], 3, 50).x - goo_test::windowPoint(*quads[1], 0, 50).x, 12,
                1e-3);
    face.setKGraphic(nullptr, 0); // the picture is the test's
}

} // namespace
