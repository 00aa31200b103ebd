/*
 * Draws TrueType text into an offscreen window and checks it in two ways. The first tests stop
 * before rendering and compare the queued quads with the glyph data of the same face, so they hold
 * for whatever metrics the font has. The screenshot test renders the frame, writes it as a PNG and
 * then measures where dark pixels begin and end in bands of rows. Drawing has to come after
 * beginFrame, and pixels can be read only after render.
 */
#include "DrawingTestWindow.h"
#include "Image.h"
#include "KCore.h"
#include "KGraphicHost.h"
#include "KTrueText.h"
#include "ProbeTrueText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using goo_test::kTestFontPath;
using goo_test::ProbeTrueText;

// Pictures are made once the platform's window factory has made a window.
class TextWindow : public goo_test::DrawingTestWindow {
public:
    // Only the effect of making a window through the factory is wanted, so the returned window is
    // deleted at once. The base class has already set up the drawing window by then.
    TextWindow(int width, int height) : DrawingTestWindow(width, height) {
        delete KCore::createKWindow(0, true);
    }
};

TEST(KTrueTextDraw, EachGlyphIsOneQuadAtThePenWithItsOffsets) {
    TextWindow window(200, 100);
    ProbeTrueText face(kTestFontPath);
    face.setHeightPt(20);
    face.setColor(1, 0, 0, 1);
    window.beginFrame();
    face.drawStringFromLeft("AV", 10, 20);
    auto quads = window.pendingTriangles();
    ASSERT_EQ(quads.size(), 2u);
    const KTextGlyph a = face.glyphOf('A');
    const KTextGlyph v = face.glyphOf('V');
    const goo_test::WindowPoint first = goo_test::windowPoint(*quads[0], 0, 100);
    EXPECT_NEAR(first.x, 10 + a.xOffset, 1e-3);
    EXPECT_NEAR(first.y, 20 + a.yOffset, 1e-3);
    const goo_test::WindowPoint second = goo_test::windowPoint(*quads[1], 0, 100);
    // Offsets move only the glyph's own quad. The pen goes on by the bare advance of 'A', and the
    // offset of 'V' is added to that.
    EXPECT_NEAR(second.x, 10 + a.advance + v.xOffset, 1e-3);
    EXPECT_EQ(quads[0]->vertices[0].r, 255);
    EXPECT_EQ(quads[0]->vertices[0].g, 0);
    // The replacement glyph for a code outside the map uses the same texels as U+FFFD.
    face.drawStringFromLeft("\xC4\x80", 0, 0);
    // The line before draws U+0100 and this one U+FFFD itself, so quads 2 and 3 must agree in
    // texture coordinates at all four corners.
    face.drawStringFromLeft("\xEF\xBF\xBD", 0, 0);
    quads = window.pendingTriangles();
    ASSERT_EQ(quads.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(quads[2]->vertices[i].u, quads[3]->vertices[i].u);
        EXPECT_EQ(quads[2]->vertices[i].v, quads[3]->vertices[i].v);
    }
}

TEST(KTrueTextDraw, RightAndCentredTextEndWhereAsked) {
    TextWindow window(200, 100);
    ProbeTrueText face(kTestFontPath);
    face.setHeightPt(14);
    window.beginFrame();
    face.drawStringFromRight("AB", 150, 0);
    auto quads = window.pendingTriangles();
    ASSERT_EQ(quads.size(), 2u);
    const KTextGlyph b = face.glyphOf('B');
    // Text drawn from the right is laid out from its last character, so quad 0 is 'B' with its
    // advance ending at 150.
    EXPECT_NEAR(goo_test::windowPoint(*quads[0], 0, 100).x, 150 - b.advance + b.xOffset, 1e-3); // "B" first
    // The width is cut to a whole number because the expected start is worked out in integers: a
    // width of 101 would give (20 - 101) / 2 = -40, not -40.5.
    const long width = static_cast<long>(face.getStringWidth("ABCDEFGH"));
    face.drawStringCentered("ABCDEFGH", 20, 40, 0); // narrower than the text: starts left of 20
    // The list still holds the two quads of "AB", so the centred text starts at index 2.
    quads = window.pendingTriangles();
    EXPECT_NEAR(goo_test::windowPoint(*quads[2], 0, 100).x, 20 + (20 - width) / 2 + face.glyphOf('A').xOffset,
                1e-3);
}

// Columns of the darkest pixels of a band of rows: the text's left and right ends.
struct Extent {
    int left = -1;
    int right = -1;
};
// Both ends are inclusive columns, and both stay -1 if the band has no dark pixel. The limit of
// 128 on red accepts black and the dark blue of the small text but leaves out the pale edges of
// smoothed glyphs.
Extent inkBetween(goo_test::DrawingTestWindow& window, int top, int bottom, int width) {
    Extent e;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < width; ++x) {
            if (window.pixel(x, y).r < 128) {
                e.left = e.left < 0 || x < e.left ? x : e.left;
                e.right = x > e.right ? x : e.right;
            }
        }
    }
    return e;
}

TEST(KTrueTextDraw, ScreenshotOfAlignedAndJustifiedText) {
    const int width = 640, height = 400;
    TextWindow window(width, height);
    KGraphicHost paper;
    KTrueText large(kTestFontPath);
    large.setHeightPt(20);
    large.setColor(0, 0, 0, 1);
    KTrueText small(kTestFontPath);
    small.setHeightPt(14);
    small.setColor(0.1f, 0.1f, 0.5f, 1);
    // The literal is split before "ber" because b and e are hex digits and would otherwise be read
    // as part of the escape \xBC.
    const std::string first =
        "Eat everything smaller than you, grow, and reach the target size before something "
        "bigger eats you. Caf\xC3\xA9 na\xC3\xAFve \xC3\xBC"
        "ber.";
    const std::string paragraph = first + "\nA second paragraph ends here.";

    window.beginFrame();
    // White paper goes down first, under the text, so that only glyphs count as dark.
    paper.drawRect(0, 0, float(width), float(height), 1, 1, 1, 1);
    large.drawStringFromLeft("Left aligned", 20, 20);
    large.drawStringFromRight("Right aligned", 620, 70);
    large.drawStringCentered("Centred", 0, 640, 120);
    const long bottom = small.drawMultiline(paragraph.c_str(), 20, 300, 180, 3);
    large.drawMultiline("Justified in a larger size, with the last line left alone.", 340, 620, 180, 3);
    window.render();
    const eng::SoftwareRasteriser& r = window.rasteriser();
    ASSERT_TRUE(eng::writePng("text_screenshot.png", r.width(), r.height(), r.pixels()));

    const long line = large.getHeightPix();
    EXPECT_NEAR(inkBetween(window, 20, 20 + line, width).left, 21, 2);
    EXPECT_NEAR(inkBetween(window, 70, 70 + line, width).right, 619, 2);
    const Extent centred = inkBetween(window, 120, 120 + line, width);
    EXPECT_NEAR((centred.left + centred.right) / 2.0, 320, 2);
    // Justified lines reach the box's right edge, except each paragraph's last.
    const long smallLine = small.getHeightPix();
    // The returned bottom is the y below the last line, and no line spacing is set, so the text's
    // height divides evenly into lines.
    const long lines = (bottom - 180) / smallLine;
    // Measuring the first paragraph alone, in the same box, tells which line of the whole text is
    // its last.
    const long firstLines = small.getMultilineHeight(first.c_str(), 20, 300, 0, 3) / smallLine;
    ASSERT_GE(firstLines, 3);
    // The second paragraph must wrap, so that it too has a justified line before its last one.
    ASSERT_GE(lines, firstLines + 2);
    for (long i = 0; i < lines; ++i) {
        // The scan stops at column 320 to keep out the larger text, which starts at 340.
        const Extent e = inkBetween(window, int(180 + i * smallLine), int(180 + (i + 1) * smallLine), 320);
        EXPECT_NEAR(e.left, 21, 2) << "line " << i;
        if (i == firstLines - 1 || i == lines - 1) {
            EXPECT_LT(e.right, 290) << "line " << i;
        } else {
            EXPECT_NEAR(e.right, 299, 2) << "line " << i;
        }
    }
}

} // namespace
