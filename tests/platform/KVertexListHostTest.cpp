/*
 * Checks the vertex list behind triangle strips, first alone and then drawn by a picture through a
 * matrix. Setting the vertex count builds the triangle indices, and the setters then fill in
 * single vertices, so the count has to come first. Positions are given with y downwards and stored
 * with y negated. The drawing tests look at the commands queued in an offscreen window and also
 * check that each blit leaves the shared matrix stack empty.
 */
#include "KVertexListHost.h"
#include "DrawingTestWindow.h"
#include "KGraphicHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(KVertexListHostTest, StripIndicesKeepOneWindingAndSurviveALowerCount) {
    KVertexListHost list;
    list.setNumVertices(5);
    EXPECT_EQ(list.getNumVertices(), 5);
    // Each odd triangle swaps its last two corners to keep the winding: (0,1,2), (1,3,2), (2,3,4).
    const std::vector<uint16_t> five = {0, 1, 2, 1, 3, 2, 2, 3, 4};
    EXPECT_EQ(list.getTriangles().indexCount(), 9);
    EXPECT_EQ(list.getTriangles().indices(), five);

    list.setVertexPos(4, 3, 7);
    // A lower count only shortens the part of the indices in use. The vertices and the other
    // indices stay in memory.
    list.setNumVertices(3);
    EXPECT_EQ(list.getTriangles().indexCount(), 3);
    EXPECT_EQ(list.getTriangles().vertexCapacity(), 5);
    EXPECT_EQ(list.getTriangles().indices(), five);
    EXPECT_EQ(list.getTriangles().vertices()[4].y, -7); // kept

    // Six vertices exceed the capacity of five, so the list is built anew and earlier positions
    // are lost.
    list.setNumVertices(6);
    EXPECT_EQ(list.getTriangles().indexCount(), 12);
    EXPECT_EQ(list.getTriangles().vertices()[4].y, 0); // rebuilt, zeroed
    EXPECT_EQ(list.getTriangles().indices()[11], 4);   // odd triangle 3: (3, 5, 4)

    // Two vertices make no triangle, and a negative count is taken as 0.
    list.setNumVertices(2);
    EXPECT_EQ(list.getTriangles().indexCount(), 0);
    list.setNumVertices(-4);
    EXPECT_EQ(list.getNumVertices(), 0);

    // 16-bit indices reach 65536 vertices; a larger strip is refused and the list stays as it was.
    list.setNumVertices(KVertexListHost::kMaxVertices);
    EXPECT_EQ(list.getNumVertices(), KVertexListHost::kMaxVertices);
    const std::vector<uint16_t>& indices = list.getTriangles().indices();
    // Only the first indexCount entries are searched, because the vector may be longer than the
    // part in use.
    EXPECT_EQ(*std::max_element(indices.begin(), indices.begin() + list.getTriangles().indexCount()), 65535);
    for (int count : {KVertexListHost::kMaxVertices + 1, 1 << 20}) {
        list.setNumVertices(count);
        EXPECT_EQ(list.getNumVertices(), KVertexListHost::kMaxVertices) << count;
    }
}

TEST(KVertexListHostTest, VerticesTakePositionsPremultipliedColoursAndSources) {
    goo_test::DrawingTestWindow window(16, 16);
    KGraphicHost picture;
    std::vector<unsigned int> pixels(8 * 4, 0xFFFFFFFFu);
    ASSERT_TRUE(picture.makePictureFromArray(pixels.data(), 8, 4, true, true, false, nullptr));

    KVertexListHost list;
    list.setNumVertices(3);
    list.setVertexPos(1, 2.5f, 4);
    // Colours are multiplied by alpha and cut to whole bytes: red 1 * 0.5 * 255 = 127.5 gives 127,
    // green 0.5 * 0.5 * 255 = 63.75 gives 63.
    list.setColour(1, 1, 0.5f, 0, 0.5f);
    // The source is given in pixels and stored as a fraction of the 8 by 4 picture: 2 / 8 = 0.25
    // and 3 / 4 = 0.75.
    list.setSource(1, &picture, 2, 3);
    list.setVertexPos(3, 1, 1); // past the count: ignored
    list.setColour(-1, 1, 1, 1, 1);
    const eng::Vertex& v = list.getTriangles().vertices()[1];
    EXPECT_EQ(v.x, 2.5f);
    EXPECT_EQ(v.y, -4);
    EXPECT_EQ(v.r, 127);
    EXPECT_EQ(v.g, 63);
    EXPECT_EQ(v.b, 0);
    EXPECT_EQ(v.a, 127);
    EXPECT_FLOAT_EQ(v.u, 0.25f);
    EXPECT_FLOAT_EQ(v.v, 0.75f);
}

// A picture and a full-size strip through the matrix of the affine blit.
class StripTest : public ::testing::Test {
protected:
    StripTest() : window(64, 64) {
        std::vector<unsigned int> pixels(16, 0xFFFFFFFFu);
        EXPECT_TRUE(picture.makePictureFromArray(pixels.data(), 4, 4, true, true, false, nullptr));
        window.beginFrame();
    }

    // The vertices zigzag between rows 0 and 1, two to a column: (0,0), (0,1), (1,0), (1,1).
    static void makeStrip(KVertexListHost& list, int count) {
        list.setNumVertices(count);
        for (int i = 0; i < count; ++i) {
            list.setVertexPos(i, float(i / 2), float(i % 2));
        }
    }

    // The window is declared before the picture, so it exists when the picture is made and
    // outlives it.
    goo_test::DrawingTestWindow window;
    KGraphicHost picture;
};

TEST_F(StripTest, AStripIsDrawnThroughTheMatrix) {
    KVertexListHost list;
    makeStrip(list, 4);
    // The six numbers are the two rows of the matrix: x becomes 2x + 10 and y becomes 3y + 20, so
    // (1, 1) lands on (12, 23).
    picture.blitTriStripMat(&list, 2, 0, 10, 0, 3, 20);
    auto triangles = window.pendingTriangles();
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_EQ(triangles[0]->indices.size(), 6u);
    goo_test::WindowPoint p = goo_test::windowPoint(*triangles[0], 3, 64); // list point (1, 1)
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.y, 23, 1e-4);
    EXPECT_EQ(KGraphicHost::posInHostMatrixStack, 0);
}

TEST_F(StripTest, OnlyTheFirstOfTwoLargeStripsFitsInAFrame) {
    KVertexListHost list;
    makeStrip(list, 4000);
    picture.blitTriStripMat(&list, 1, 0, 0, 0, 1, 0);
    // Two strips of 4000 vertices are more than a frame takes. The second is dropped whole, and
    // the matrix stack must still be balanced afterwards.
    picture.blitTriStripMat(&list, 1, 0, 0, 0, 1, 0);
    ASSERT_EQ(window.pendingTriangles().size(), 1u);
    EXPECT_EQ(window.pendingTriangles()[0]->vertices.size(), 4000u);
    EXPECT_EQ(KGraphicHost::posInHostMatrixStack, 0);

    // A new frame has its full room again, so the same strip is accepted.
    window.render();
    window.beginFrame();
    picture.blitTriStripMat(&list, 1, 0, 0, 0, 1, 0);
    EXPECT_EQ(window.pendingTriangles().size(), 1u);
}

} // namespace
