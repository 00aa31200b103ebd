/*
 * Checks the geometry, texture coordinates, colours and blend of the quads that blits and shape
 * calls queue. The fixture makes a picture and starts a frame, a test calls drawing methods, and
 * the helpers then read the queued commands back by index, so index 0 is the first quad drawn
 * since the queue was last empty. No frame is rendered here; the expected values are corner
 * positions worked out by hand and compared within a thousandth of a pixel. Vertices come in the
 * order top left, top right, bottom left, bottom right of the unturned, unflipped picture, which
 * the expected lists rely on.
 */
#include "DrawingTestWindow.h"
#include "KGraphicHost.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using goo_test::WindowPoint;

constexpr int kWidth = 100;
constexpr int kHeight = 80;

// A 20x10 picture in a 100x80 window, in a started frame. Commands are read
// back as window points (y down) after their matrix.
class BlitTest : public ::testing::Test {
protected:
    BlitTest() : window(kWidth, kHeight) {
        // EXPECT_TRUE rather than ASSERT_TRUE in the constructor, because a fatal assertion
        // returns from its function and does not compile in a constructor.
        std::vector<unsigned int> pixels(20 * 10, 0xFFFFFFFFu);
        EXPECT_TRUE(picture.makePictureFromArray(pixels.data(), 20, 10, true, true, false, nullptr));
        window.beginFrame();
    }

    // The index counts triangle commands. EXPECT_LT only records a failure and goes on, so at()
    // does the checked access. The local list holds pointers, and the result refers to a command
    // rather than to that list.
    const eng::RenderCommand& command(size_t index) {
        auto triangles = window.pendingTriangles();
        EXPECT_LT(index, triangles.size());
        return *triangles.at(index);
    }

    std::vector<WindowPoint> corners(size_t index) {
        std::vector<WindowPoint> points;
        for (size_t i = 0; i < 4; ++i) {
            // The window height is passed so that the points can be given with y running down from
            // the top, as the blit arguments are.
            points.push_back(goo_test::windowPoint(command(index), i, float(kHeight)));
        }
        return points;
    }

    static void expectPoints(const std::vector<WindowPoint>& actual, const std::vector<WindowPoint>& expected,
                             const char* what) {
        // A fatal assertion leaves this helper alone, not the calling test, but it keeps the loop
        // from indexing past the shorter list.
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3) << what << " vertex " << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3) << what << " vertex " << i;
        }
    }

    // Where each texture corner lands: the texel (u, v) of every vertex with its point.
    struct Mapped {
        float u, v, x, y;
    };
    std::vector<Mapped> mapping(size_t index) {
        std::vector<Mapped> mapped;
        auto points = corners(index);
        for (size_t i = 0; i < 4; ++i) {
            const eng::Vertex& v = command(index).vertices[i];
            mapped.push_back({v.u, v.v, points[i].x, points[i].y});
        }
        return mapped;
    }

    // Pairs vertices by texture corner instead of by index, because a flip and a turn may list the
    // same corners in another order. The exact float comparison of u and v works when both blits
    // use the same source rectangle. Positions come out of different arithmetic and so get a
    // tolerance.
    static void expectSameMapping(std::vector<Mapped> a, std::vector<Mapped> b) {
        // Every texture corner of one lands where the same corner of the other does.
        for (const Mapped& m : a) {
            bool found = false;
            for (const Mapped& n : b) {
                if (m.u == n.u && m.v == n.v) {
                    found = true;
                    EXPECT_NEAR(m.x, n.x, 1e-3) << "u " << m.u << " v " << m.v;
                    EXPECT_NEAR(m.y, n.y, 1e-3) << "u " << m.u << " v " << m.v;
                }
            }
            EXPECT_TRUE(found) << "u " << m.u << " v " << m.v;
        }
    }

    // Declared before the picture, so the window is built first and destroyed last; the picture is
    // released while the window still exists.
    goo_test::DrawingTestWindow window;
    KGraphicHost picture;
};

TEST_F(BlitTest, APlainBlitPutsTheSourceRectangleAtTheDestination) {
    picture.blitAlphaRect(5, 2, 15, 8, 30, 40, false, false);
    // Source columns 5 to 15 and rows 2 to 8 make a 10x6 rectangle, so the quad runs from (30, 40)
    // to (40, 46).
    expectPoints(corners(0), {{30, 40}, {40, 40}, {30, 46}, {40, 46}}, "blitAlphaRect");
    const auto& c = command(0);
    // Texture coordinates are source pixels divided by the picture size: 5 / 20 = 0.25 and 2 / 10
    // = 0.2 at the top left.
    EXPECT_FLOAT_EQ(c.vertices[0].u, 5 / 20.0f);
    EXPECT_FLOAT_EQ(c.vertices[0].v, 2 / 10.0f);
    EXPECT_FLOAT_EQ(c.vertices[3].u, 15 / 20.0f);
    EXPECT_FLOAT_EQ(c.vertices[3].v, 8 / 10.0f);
    // Two triangles share the diagonal from vertex 1 (top right) to vertex 2 (bottom left).
    EXPECT_EQ(c.indices, (std::vector<uint16_t>{0, 1, 2, 1, 3, 2}));
    EXPECT_EQ(c.texture, picture.getTexture());
    EXPECT_EQ(c.blend, eng::BlendPair::premultiplied());
}

TEST_F(BlitTest, AQuarterTurnAboutTheCentreAndAboutTheLeftEdge) {
    // The 20x10 picture at (30, 40): centre (40, 45). A quarter turn
    // counter-clockwise on screen takes the top left corner below the centre.
    picture.blitAlphaRectFx(0, 0, 20, 10, 30, 40, 90, 1, 1, false, false, 0, 0);
    // With y down, this turn takes an offset (dx, dy) from the pivot to (dy, -dx). The top left
    // corner is (-10, -5) from the centre, which becomes (-5, 10) and lands at (35, 55).
    expectPoints(corners(0), {{35, 55}, {35, 35}, {45, 55}, {45, 35}}, "about the centre");
    // offsetX = -halfW: the pivot is the left edge's midpoint (30, 45).
    picture.blitAlphaRectFx(0, 0, 20, 10, 30, 40, 90, 1, 1, false, false, -10, 0);
    // From this pivot the top left corner is at (0, -5), which turns into (-5, 0) and lands at
    // (25, 45).
    expectPoints(corners(1), {{25, 45}, {25, 25}, {35, 45}, {35, 25}}, "about the left edge");
}

TEST_F(BlitTest, ZoomGrowsAboutThePivot) {
    picture.blitAlphaRectFx(0, 0, 20, 10, 30, 40, 0, 2, 1, false, false, 0, 0);
    // The corner offsets (±10, ±5) from the centre (40, 45) double to (±20, ±10), so the centre
    // stays put and the top left moves from (30, 40) to (20, 35).
    expectPoints(corners(0), {{20, 35}, {60, 35}, {20, 55}, {60, 55}}, "zoom 2");
}

// The 16x8 source has its centre at (38, 44) on screen. Either way its top left texel corner (2,
// 1) ends at the opposite corner, (46, 48).
TEST_F(BlitTest, BothFlipsEqualAHalfTurn) {
    picture.blitAlphaRectFx(2, 1, 18, 9, 30, 40, 0, 1, 1, true, true, 0, 0);
    picture.blitAlphaRectFx(2, 1, 18, 9, 30, 40, 180, 1, 1, false, false, 0, 0);
    expectSameMapping(mapping(0), mapping(1));
    // Flips mirror inside the same rectangle; the plain blit agrees.
    picture.blitAlphaRect(2, 1, 18, 9, 30, 40, true, true);
    expectSameMapping(mapping(0), mapping(2));
}

TEST_F(BlitTest, TheFloatFormTruncatesWhereTheFxFormDoesNot) {
    picture.blitAlphaRect(0, 0, 20, 10, 10, 20, false, false);
    picture.blitAlphaRectF(0, 0, 20, 10, 10.7f, 20.2f, false, false);
    picture.blitAlphaRectFxF(0, 0, 20, 10, 10.7f, 20.2f, 0, 1, 1, false, false, 0, 0);
    // 10.7 and 20.2 become 10 and 20, so this quad must match the integer blit. The fraction .7
    // tells truncation from rounding, which would give 11.
    expectPoints(corners(1), corners(0), "blitAlphaRectF");
    expectPoints(corners(2), {{10.7f, 20.2f}, {30.7f, 20.2f}, {10.7f, 30.2f}, {30.7f, 30.2f}}, "FxF");
}

TEST_F(BlitTest, StretchAndArbitraryQuadsPlaceTheirCorners) {
    picture.stretchAlphaRect(0, 0, 20, 10, 10, 10, 50, 30, 0.5f, 0, true, false, 0, 0);
    // The destination is given by two corners, (10, 10) and (50, 30), not by a size. The flip
    // swaps the x positions, so vertex 0 lands on the right edge.
    expectPoints(corners(0), {{50, 10}, {10, 10}, {50, 30}, {10, 30}}, "stretch, flipped in x");
    // 0.5 * 255 = 127.5, cut to 127.
    EXPECT_EQ(command(0).vertices[0].a, 127);

    // Corners in perimeter order: top left, top right, bottom right, bottom left.
    picture.blitArbitraryQuad(0, 0, 20, 0, 20, 10, 0, 10, 1, 2, 30, 4, 28, 20, 3, 18);
    // The third point passed, (28, 20), is vertex 3 and the fourth, (3, 18), is vertex 2:
    // perimeter order is rearranged into the row order of the vertices.
    expectPoints(corners(1), {{1, 2}, {30, 4}, {3, 18}, {28, 20}}, "arbitrary quad");
    EXPECT_FLOAT_EQ(command(1).vertices[3].u, 1);
    EXPECT_FLOAT_EQ(command(1).vertices[3].v, 1);
}

TEST_F(BlitTest, TheAffineFormMapsPicturePixelsThroughTheMatrix) {
    // (u, v) -> (2u + 0.5v + 7, -u + 3v + 9)
    picture.blitAlphaRectFxFMat(0, 0, 20, 10, 2, 0.5f, 7, -1, 3, 9, 0.25f);
    // Worked out, (20, 0) lands at (47, -11), (0, 10) at (12, 39) and (20, 10) at (52, 19). The
    // first is above the window: commands hold positions that have not been cut to it.
    auto at = [](float u, float v) { return WindowPoint{2 * u + 0.5f * v + 7, -u + 3 * v + 9}; };
    expectPoints(corners(0), {at(0, 0), at(20, 0), at(0, 10), at(20, 10)}, "affine");
    // The blend only gates: the alpha stays the blit colour's.
    EXPECT_EQ(command(0).vertices[0].a, 255);
}

TEST_F(BlitTest, ALineIsAQuadOnePixelWideAboutTheSegment) {
    picture.drawLine(0, 0, 10, 0, 1, 1, 1, 1);
    // Half a pixel goes to either side of the segment, hence y = 0.5 and y = -0.5 for a line along
    // y = 0.
    expectPoints(corners(0), {{0, 0.5f}, {0, -0.5f}, {10, 0.5f}, {10, -0.5f}}, "line");
    EXPECT_EQ(command(0).texture, KGraphicHost::hostWhiteTexture2d);
    // A zero-length line takes its quad but has no area (and no not-a-numbers).
    picture.drawLine(5, 5, 5, 5, 1, 1, 1, 1);
    // EXPECT_NEAR fails when a value is not a number, so these comparisons also cover a direction
    // taken from a zero length.
    expectPoints(corners(1), {{5, 5}, {5, 5}, {5, 5}, {5, 5}}, "zero length");
}

TEST_F(BlitTest, ShapesTakeCornersInPerimeterOrder) {
    picture.drawRect(10, 20, 30, 25, 1, 1, 1, 1);
    expectPoints(corners(0), {{10, 20}, {30, 20}, {10, 25}, {30, 25}}, "rect");
    // Eight coordinates come first, then four r, g, b, a groups in the same perimeter order: red,
    // green, blue, white.
    picture.drawArbitraryQuad(0, 0, 10, 0, 10, 10, 0, 10, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1);
    expectPoints(corners(1), {{0, 0}, {10, 0}, {0, 10}, {10, 10}}, "quad");
    const auto& v = command(1).vertices;
    EXPECT_EQ(v[1].g, 255); // corner 2, top right
    EXPECT_EQ(v[2].r, 255); // corner 4, bottom left
    EXPECT_EQ(v[2].g, 255);
    EXPECT_EQ(v[3].b, 255); // corner 3, bottom right
    EXPECT_EQ(v[3].r, 0);
}

struct ColourCase {
    const char* name;
    float r, g, b, a, blend;
    uint8_t bytes[4];
};

// The set colour is clamped to 0..1, alpha times blend is capped at 1, and the colour is then
// multiplied by that product and cut to a byte. In the saturating row 0.5 * 3 is capped at 1, so
// green is 0.5 * 255 = 127; capping after the multiplication would give 191.
TEST_F(BlitTest, ColoursArePremultipliedTruncatedAndClamped) {
    const ColourCase cases[] = {
        {"half orange", 1, 0.5f, 0, 0.5f, 1, {127, 63, 0, 127}},
        {"blend halves", 1, 1, 1, 1, 0.5f, {127, 127, 127, 127}},
        {"blend above 1 saturates", 1, 0.5f, 0.25f, 0.5f, 3, {255, 127, 63, 255}},
        {"set colour clamped", 2, -1, 0.5f, 1, 1, {255, 0, 127, 255}},
    };
    for (const ColourCase& c : cases) {
        picture.setBlitColor(c.r, c.g, c.b, c.a);
        // Empties the queue so that command 0 belongs to the current case and not to the first
        // one.
        window.renderer().clearPending();
        picture.blitAlphaRectFxF(0, 0, 20, 10, 0, 0, 0, 1, c.blend, false, false, 0, 0);
        const eng::Vertex& v = command(0).vertices[0];
        EXPECT_EQ(int(v.r), c.bytes[0]) << c.name;
        EXPECT_EQ(int(v.g), c.bytes[1]) << c.name;
        EXPECT_EQ(int(v.b), c.bytes[2]) << c.name;
        EXPECT_EQ(int(v.a), c.bytes[3]) << c.name;
    }
    // Shape colours are used as given past their check, but saturate at the byte.
    window.renderer().clearPending();
    picture.drawRect(0, 0, 5, 5, 1.5f, -2, 0.5f, 1);
    const eng::Vertex& v = command(0).vertices[0];
    EXPECT_EQ(int(v.r), 255);
    EXPECT_EQ(int(v.g), 0);
    EXPECT_EQ(int(v.b), 127);
}

TEST_F(BlitTest, AlphaModesChooseTheBlendAndRefuseOthers) {
    picture.setAlphaMode(0);
    picture.blitAlphaRect(0, 0, 20, 10, 0, 0, false, false);
    EXPECT_EQ(command(0).blend, eng::BlendPair::additive());
    // Mode 2 is refused and mode 0 stays in force. Starting from additive matters: a fall back to
    // the initial premultiplied mode would show in the next blit.
    picture.setAlphaMode(2);
    picture.setAlphaMode(2);
    picture.blitAlphaRect(0, 0, 20, 10, 0, 0, false, false);
    EXPECT_EQ(command(1).blend, eng::BlendPair::additive());
    picture.setAlphaMode(1);
    picture.blitAlphaRect(0, 0, 20, 10, 0, 0, false, false);
    EXPECT_EQ(command(2).blend, eng::BlendPair::premultiplied());
}

TEST_F(BlitTest, APictureWithoutTextureDrawsNothing) {
    KGraphicHost empty;
    empty.blitAlphaRect(0, 0, 4, 4, 0, 0, false, false);
    empty.blitAlphaRectFx(0, 0, 4, 4, 0, 0, 10, 1, 1, false, false, 0, 0);
    EXPECT_TRUE(window.renderer().pending().empty());
    // The quad counter and matrix stack are static, shared by all pictures, so a refused blit must
    // leave both as they were for the next one.
    EXPECT_EQ(KGraphicHost::firstUnusedTriangle, 0);
    EXPECT_EQ(KGraphicHost::posInHostMatrixStack, 0);
}

} // namespace
