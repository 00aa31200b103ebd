/*
 * Checks how a TrueType face renders its glyphs to pages, saves them and measures text. Many tests
 * go through files: a face saves its glyph table and page pictures into a temporary directory, and
 * the fixture reads them back as plain text and BMP bytes. Others ask the face directly, or use a
 * probe class that exposes single glyphs. Nearly all expected values come from the face itself, so
 * they do not depend on one font's metrics. A face needs setHeightPt before it has anything to
 * save or measure.
 */
#include "KTrueText.h"
#include "HeadlessFrameLoop.h"
#include "KCore.h"
#include "KText.h"
#include "ProbeTrueText.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using goo_test::kTestFontPath;
using goo_test::ProbeTrueText;

// Compares only where the picture lies on its page. Advance and offsets are left out, since two
// codes that draw the same picture are what is looked for.
bool sameRectangle(const KTextGlyph& a, const KTextGlyph& b) {
    return a.page == b.page && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// The fields stand in the order in which a table line lists them.
struct TableLine {
    long code, x1, y1, x2, y2, advance, height, page, xOffset, yOffset;
};

class KTrueTextFixture : public ::testing::Test {
protected:
    goo_test::HeadlessFrameLoop frameLoop;
    std::string dir = goo_test::makeTempDir("ktruetext");

    void TearDown() override { goo_test::removeTree(dir); }

    std::string path(const std::string& name) const { return dir + "/" + name; }

    // The header's page and glyph counts and the glyph lines of a table file.
    static bool readTable(const std::string& file, long& pages, std::vector<TableLine>& lines) {
        std::ifstream in(file);
        std::string magic;
        long version = 0, glyphs = 0;
        if (!(in >> magic >> version >> pages >> glyphs) || magic != "%ktext") {
            return false;
        }
        TableLine l;
        // Reading stops at the end or at the first value that is not a number. The count check
        // below then fails for a file that was cut short or damaged.
        while (in >> l.code >> l.x1 >> l.y1 >> l.x2 >> l.y2 >> l.advance >> l.height >> l.page >> l.xOffset >>
               l.yOffset) {
            lines.push_back(l);
        }
        return static_cast<long>(lines.size()) == glyphs;
    }

    // The width of a saved page (the BMP header), or -1; checks the file's size too.
    static long pageSide(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        // A BMP's two headers take 54 bytes, so anything shorter, including a file that does not
        // exist, gives -1.
        if (bytes.size() < 54) {
            return -1;
        }
        // The width is stored from byte 18, lowest byte first. The three bytes read cover widths
        // up to 16777215.
        const long side = bytes[18] | (bytes[19] << 8) | (bytes[20] << 16);
        // Pages are square with four bytes a pixel: a side of 256 needs 54 + 262144 bytes. A
        // mismatch is reported, but the width is still returned.
        EXPECT_EQ(bytes.size(), 54u + static_cast<size_t>(side * side * 4)) << file;
        return side;
    }
};

TEST_F(KTrueTextFixture, CodesOfTheMapDrawTheirOwnGlyphsAndOthersTheReplacement) {
    ProbeTrueText face(kTestFontPath);
    face.setHeightPt(20);
    const KTextGlyph replacement = face.glyphOf(0xFFFD);
    EXPECT_FALSE(sameRectangle(face.glyphOf(0x41), replacement));
    EXPECT_FALSE(sameRectangle(face.glyphOf(0x9F), replacement));
    EXPECT_FALSE(sameRectangle(face.glyphOf(0xFF), face.glyphOf(0xFE)));
    EXPECT_TRUE(sameRectangle(face.glyphOf(0x100), replacement));
    EXPECT_TRUE(sameRectangle(face.glyphOf(0x4E2D), replacement));
    // The byte-order mark is the exception: it gets no glyph, not even the replacement, and its
    // width is 0. Other codes outside the map count as existing because the replacement stands in
    // for them.
    EXPECT_FALSE(face.hasGlyph(0xFEFF));
    EXPECT_TRUE(face.doesCharExist(0x10FFFF));
    EXPECT_FLOAT_EQ(face.getCharWidth(0x100), face.getCharWidth(0xFFFD));
    EXPECT_FLOAT_EQ(face.getCharWidth(0xFEFF), 0);
}

TEST_F(KTrueTextFixture, PagesAre256BelowATwentyPixelLineAnd512From) {
    KTrueText face(kTestFontPath);
    for (long points : {10, 12, 13, 20}) {
        face.setHeightPt(points);
        const std::string picture = path("page" + std::to_string(points) + ".bmp");
        ASSERT_TRUE(face.saveFontTableAndBitmap(path("table.txt").c_str(), picture.c_str(), 0));
        // The expected side follows from the pixel height the face reports, not from the point
        // size.
        EXPECT_EQ(pageSide(picture), face.getHeightPix() < 20 ? 256 : 512) << points << " pt";
    }
}

TEST_F(KTrueTextFixture, EveryGlyphLiesInsideItsPage) {
    KTrueText face(kTestFontPath);
    for (long points : {6, 14, 26, 30, 60}) {
        face.setHeightPt(points);
        const std::string table = path("table" + std::to_string(points) + ".txt");
        char picture[256];
        // The underscore keeps the point size out of the page count. Later pages of "p14_.bmp" are
        // named "p14_2.bmp", "p14_3.bmp" and so on, whereas "p14.bmp" would be followed by
        // "p15.bmp".
        std::snprintf(picture, sizeof picture, "%s/p%ld_.bmp", dir.c_str(), points);
        ASSERT_TRUE(face.saveFontTableAndBitmap(table.c_str(), picture, 0));
        long pages = 0;
        std::vector<TableLine> lines;
        ASSERT_TRUE(readTable(table, pages, lines));
        EXPECT_EQ(lines.size(), 225u) << points << " pt";
        std::vector<long> sides;
        std::snprintf(picture, sizeof picture, "%s/p%ld_.bmp", dir.c_str(), points);
        for (long page = 0; page < pages; ++page) {
            if (page > 0) {
                // Page 0 has the given name. The others are found by counting the name up as the
                // save does.
                ASSERT_TRUE(KText::incrementIndexInName(picture));
            }
            sides.push_back(pageSide(picture));
        }
        for (const TableLine& l : lines) {
            ASSERT_LT(l.page, pages);
            // x2 and y2 are the last column and row of the glyph, so on a page of 256 they may be
            // 255 at most.
            EXPECT_LE(l.x2 + 1, sides[l.page]) << points << " pt, code " << l.code;
            EXPECT_LE(l.y2 + 1, sides[l.page]) << points << " pt, code " << l.code;
            EXPECT_EQ(l.height, l.y2 - l.y1);
        }
    }
}

TEST_F(KTrueTextFixture, SettingTheSameSizeTwiceRendersOnce) {
    ProbeTrueText face(kTestFontPath);
    face.setHeightPt(20);
    const float before = face.glyphOf('e').yOffset;
    // The changed offset serves as a mark. It survives a second call with size 20, which shows
    // that nothing was rendered again, and it is gone after going to 21 and back.
    face.addToYOffset('e', 1); // kept until the next render
    face.setHeightPt(20);
    EXPECT_FLOAT_EQ(face.glyphOf('e').yOffset, before + 1);
    face.setHeightPt(21);
    face.setHeightPt(20);
    EXPECT_FLOAT_EQ(face.glyphOf('e').yOffset, before);
}

TEST_F(KTrueTextFixture, AFileNameThatCannotBeCountedUpFailsTheSave) {
    KTrueText face(kTestFontPath);
    face.setHeightPt(60); // several pages
    // The directory, the slash, the filler and the 9 make 254 characters. Counting up to 10 would
    // make 255, which is refused, so the second page has no name. The directory's own path must
    // not be longer than 252 characters.
    const std::string first = dir + "/" + std::string(252 - dir.size(), 'x') + "9";
    ASSERT_EQ(first.size(), 254u);
    EXPECT_FALSE(face.saveFontTableAndBitmap(path("table.txt").c_str(), first.c_str(), 0));
    EXPECT_GT(pageSide(first), 0); // the first page was written, and nothing overwrote it
    // The failed page also keeps the table from being written.
    EXPECT_EQ(std::ifstream(path("table.txt")).good(), false);
}

TEST_F(KTrueTextFixture, GlyphsBeyondEightPagesFallBack) {
    KTrueText face(kTestFontPath);
    face.setHeightPt(150);
    // Without a picture name only the table is saved.
    ASSERT_TRUE(face.saveFontTableAndBitmap(path("table.txt").c_str(), nullptr, 0));
    EXPECT_NE(std::string(KCore::lastMessage()).find("maximum graphics per font reached"), std::string::npos);
    long pages = 0;
    std::vector<TableLine> lines;
    ASSERT_TRUE(readTable(path("table.txt"), pages, lines));
    EXPECT_EQ(pages, 8);
    // Glyphs that found no room on the eight pages are missing from the table, yet their codes
    // still count as existing.
    EXPECT_LT(lines.size(), 225u);
    EXPECT_TRUE(face.doesCharExist(0xFF)); // drawn as a fallback glyph
}

TEST_F(KTrueTextFixture, AFaceWithoutFontDoesNothing) {
    KTrueText none(nullptr);
    // One face never gets a path, the other a path to no file. Both must behave alike.
    KTrueText missing(path("missing.ttf").c_str());
    for (KTrueText* face : {&none, &missing}) {
        face->setHeightPt(20);
        EXPECT_EQ(face->getHeightPix(), 0);
        EXPECT_FLOAT_EQ(face->getStringWidth("abc"), 0);
        EXPECT_FALSE(face->doesCharExist('a'));
        face->drawStringFromLeft("abc", 0, 0);
        // With nothing to draw, the returned bottom is the y that was passed in.
        EXPECT_EQ(face->drawMultiline("abc", 0, 100, 7, 0), 7);
        EXPECT_EQ(face->getMultilineClippedCharPos("abc", 0, 0, 100, 100, 0, 0, 0, 0, 5, 5), -1);
        // An empty face still saves a valid table. Both faces write the same file, so the header
        // read below comes from the second one.
        EXPECT_TRUE(face->saveFontTableAndBitmap(path("empty.txt").c_str(), nullptr, 0));
    }
    EXPECT_FALSE(none.loadFontFile(path("missing.ttf").c_str()));
    std::ifstream table(path("empty.txt"));
    std::string header;
    std::getline(table, header);
    EXPECT_EQ(header, "%ktext 1 0 0");
}

TEST_F(KTrueTextFixture, MeasuresAdvancesWithKerningAndScale) {
    KTrueText face(kTestFontPath);
    face.setHeightPt(14);
    const float a = face.getCharWidth('A');
    const float b = face.getCharWidth('B');
    ASSERT_GT(a, 0);
    EXPECT_FLOAT_EQ(face.getStringWidth("AB"), a + b);
    // Here the last character gets kerning too: a kerning of 1 adds 2 to two characters, and the
    // scale of 2 applies to the whole sum.
    EXPECT_FLOAT_EQ(face.getStringWidth("AB", 1, 2), (a + b + 2) * 2);
    EXPECT_FLOAT_EQ(face.getNCharWidth("AB", 1), a);
    EXPECT_FLOAT_EQ(face.getCharWidth('A', 3), a + 3);
    // Texts are UTF-8 unless a caller says otherwise.
    EXPECT_EQ(face.getTextEncoding(), 1);
    EXPECT_FLOAT_EQ(face.getStringWidth("\xC3\xA9"), face.getCharWidth(0xE9));
    // The last argument selects encoding 0 for this call, in which the single byte 0xE9 is the
    // code itself.
    EXPECT_FLOAT_EQ(face.getStringWidth("\xE9", 0, 1, 0), face.getCharWidth(0xE9));
    EXPECT_FLOAT_EQ(face.getStringWidth("\xEF\xBB\xBF"
                                        "A"),
                    a); // the byte-order mark is skipped
}

TEST_F(KTrueTextFixture, MultiLineTextUsesTheFacesHeightAndSpacing) {
    KTrueText face(kTestFontPath);
    face.setHeightPt(14);
    const long height = face.getHeightPix();
    EXPECT_EQ(face.getMultilineHeight("a\nb", 0, 500, 10, 0), 2 * height);
    face.setYSpacing(4);
    // Spacing goes between lines only, so two lines take it once.
    EXPECT_EQ(face.getMultilineHeight("a\nb", 0, 500, 10, 0), 2 * height + 4);
    // The width of the block is that of its widest line.
    EXPECT_EQ(face.getMultilineWidth("ab\nabc", 0, 500, 0, 0), static_cast<long>(face.getStringWidth("abc")));
}

} // namespace
