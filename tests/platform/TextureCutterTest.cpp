/*
 * Checks how a picture is cut into pieces that fit fixed-size textures, how full tables are
 * reported, and how a triangle is clipped to a rectangle. Splicing fills the caller's array of
 * records, each tying a source rectangle to a place in a texture; the overlap query then reads
 * those same records, which are released last. The cutter's tables and error text are static state
 * shared by the tests, so the checks that fill a table by hand begin with initTextureCutter.
 */
#include "TextureCutter.h"
#include "KGraphicHelper.h"
#include "Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A picture whose every pixel tells where it came from.
std::vector<uint8_t> numberedPicture(int width, int height) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            // Each coordinate is split into a low and a high byte, since the picture is wider than
            // 256: x = 999 is stored as 231 and 3, and 3 * 256 + 231 gives 999 back.
            p[0] = uint8_t(x), p[1] = uint8_t(x >> 8), p[2] = uint8_t(y), p[3] = uint8_t(y >> 8);
        }
    }
    return rgba;
}

TEST(TextureCutterTest, PiecesCoverALargePictureOnceInsideTheirTextures) {
    const int width = 1000, height = 700;
    std::vector<uint8_t> picture = numberedPicture(width, height);
    KGraphicSpliceStruct records[32];
    long count = 0;
    ASSERT_TRUE(KGraphicHelper::splice(picture.data(), width, height, records, 32, count));
    ASSERT_GT(count, 1);

    // One counter per picture pixel: a gap between pieces leaves a 0 and an overlap leaves a 2, so
    // requiring 1 everywhere catches both.
    std::vector<int> covered(size_t(width) * size_t(height), 0);
    for (long i = 0; i < count; ++i) {
        const KGraphicSpliceStruct& r = records[i];
        ASSERT_NE(r.texture, nullptr);
        EXPECT_LE(r.destX + r.srcWidth, TextureCutter::kTextureSide);
        EXPECT_LE(r.destY + r.srcHeight, TextureCutter::kTextureSide);
        for (int y = int(r.srcY); y < int(r.srcY + r.srcHeight); ++y) {
            for (int x = int(r.srcX); x < int(r.srcX + r.srcWidth); ++x) {
                ++covered[size_t(y) * size_t(width) + size_t(x)];
            }
        }
        // The piece's far corner holds the picture's pixel.
        int sx = int(r.srcX + r.srcWidth) - 1, sy = int(r.srcY + r.srcHeight) - 1;
        int dx = int(r.destX + r.srcWidth) - 1, dy = int(r.destY + r.srcHeight) - 1;
        // Rows in the texture are kTextureSide pixels long however narrow the piece is, so the
        // offset uses the texture's side and not the piece's width.
        const uint8_t* p = &r.texture->pixels()[(size_t(dy) * TextureCutter::kTextureSide + size_t(dx)) * 4];
        EXPECT_EQ(p[0] | (p[1] << 8), sx) << "piece " << i;
        EXPECT_EQ(p[2] | (p[3] << 8), sy) << "piece " << i;
    }
    for (int c : covered) {
        ASSERT_EQ(c, 1);
    }

    // A rectangle across the pieces is covered by their parts, once.
    KGraphicSpliceStruct parts[32];
    long partCount = KGraphicHelper::getNonOverlappingSplices(records, count, 400, 300, 700, 650, parts, 32);
    float area = 0;
    for (long i = 0; i < partCount; ++i) {
        area += parts[i].srcWidth * parts[i].srcHeight;
    }
    EXPECT_GT(partCount, 1);
    // The rectangle runs from 400 to 700 and from 300 to 650, so the parts must add up to 300 *
    // 350 = 105000. Whole numbers of this size are exact in a float, which allows the plain
    // comparison.
    EXPECT_EQ(area, 300.0f * 350.0f);
    KGraphicHelper::releaseSplices(records, count);
}

TEST(TextureCutterTest, TablesThatRunOutFailWithTheirText) {
    KGraphicSpliceStruct records[32];
    // Starts at a value other than zero so that the 0 expected below must have been written by the
    // failing call.
    long count = 7;
    // 33 columns of a texture's width: the source pieces outnumber the nodes.
    std::vector<uint8_t> wide(size_t(512 * 33) * 4, 0);
    EXPECT_FALSE(KGraphicHelper::splice(wide.data(), 512 * 33, 1, records, 32, count));
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(TextureCutter::gErrorString, "Out of Nodes");

    TextureCutter::initTextureCutter();
    for (int i = 0; i < TextureCutter::kDestTextureCount; ++i) {
        ASSERT_TRUE(TextureCutter::initFreeTexture());
    }
    EXPECT_FALSE(TextureCutter::initFreeTexture());
    EXPECT_STREQ(TextureCutter::gErrorString, "Out of Textures");

    TextureCutter::initTextureCutter();
    for (int i = 0; i < TextureCutter::kSpliceCount; ++i) {
        ASSERT_TRUE(TextureCutter::addSplice(0, 0, 1, 1, 0, 0, 0));
    }
    EXPECT_FALSE(TextureCutter::addSplice(0, 0, 1, 1, 0, 0, 0));
    EXPECT_STREQ(TextureCutter::gErrorString, "Out of Splices.");
}

TEST(TextureCutterTest, ATriangleClippedToARectangleKeepsTheInsidePart) {
    const KGraphicHelper::Point triangle[3] = {{0, 0, 0, 0}, {10, 0, 1, 0}, {0, 10, 0, 1}};
    KGraphicHelper::Point out[KGraphicHelper::kMaxClippedPoints];
    int count = KGraphicHelper::clipTriangle(triangle, 2, 2, 20, 20, out);
    ASSERT_GE(count, 3);
    float area = 0;
    for (int i = 0; i < count; ++i) {
        const auto& a = out[i];
        const auto& b = out[(i + 1) % count];
        // Shoelace sum over the outline, with the last point joined to the first by the modulo.
        // Its sign depends on the winding, hence the fabs below.
        area += a.x * b.y - b.x * a.y;
        EXPECT_NEAR(a.u, a.x / 10, 1e-5); // texture coordinates follow the positions
        EXPECT_GE(a.x, 2 - 1e-5);
        EXPECT_GE(a.y, 2 - 1e-5);
    }
    // The part left is a right triangle with corners (2, 2), (8, 2) and (2, 8), so its area is 6 *
    // 6 / 2 = 18.
    EXPECT_NEAR(std::fabs(area) / 2, 18, 1e-4); // x >= 2, y >= 2, x + y <= 10

    EXPECT_EQ(KGraphicHelper::clipTriangle(triangle, 20, 20, 30, 30, out), 0);
}

} // namespace
