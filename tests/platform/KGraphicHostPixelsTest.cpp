#include "DrawingTestWindow.h"
#include "KGraphicHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pixels are 32-bit, red in the low byte and alpha in the high one.
constexpr uint32_t kClear = 0x00000000, kRed = 0xFF0000FF, kGreen = 0xFF00FF00, kHalfBlue = 0x80FF0000;
constexpr uint32_t kClearRed = 0x000000FF;

// A 3x2 picture in a source array 4 pixels wide (the rectangle starts at column 1),
// prepared into a destination 5 pixels wide at offset 6.
struct Case {
    const char* name;
    bool fillEdges;
    bool keyGreen;
    std::vector<uint32_t> expected; // row after row
};

class PixelPreparationTest : public ::testing::Test {
protected:
    PixelPreparationTest() : window(16, 16) {}

    std::vector<uint32_t> prepare(KGraphicHost& picture, const uint32_t* mask) {
        std::vector<uint32_t> destination(5 * 3, 0xDEADBEEF);
        if (mask) {
            picture.preparePixelsWithMask(source, 4, mask, 4, 1, 0, 3, 2, destination.data(), 5, 6);
        } else {
            picture.preparePixels(source, 4, 1, 0, 3, 2, destination.data(), 5, 6);
        }
        // The two rows written; what lies between them is left alone.
        EXPECT_EQ(destination[9], 0xDEADBEEF);
        std::vector<uint32_t> rows(destination.begin() + 6, destination.begin() + 9);
        rows.insert(rows.end(), destination.begin() + 11, destination.begin() + 14);
        return rows;
    }

    goo_test::DrawingTestWindow window;
    const uint32_t source[8] = {kGreen, kClear,    kRed,   kGreen, //
                                kGreen, kHalfBlue, kClear, kClear};
};

TEST_F(PixelPreparationTest, TransparentAndKeyedPixelsTakeAnOpaqueNeighboursColour) {
    const Case cases[] = {
        {"copied as they are", false, true, {kClear, kRed, kGreen, kHalfBlue, kClear, kClear}},
        {"edges filled", true, false, {kClearRed, kRed, kGreen, kHalfBlue, kClearRed, kClearRed}},
        // The keyed green is filled from the red beside it.
        {"key on", true, true, {kClearRed, kRed, kClearRed, kHalfBlue, kClearRed, kClearRed}},
    };
    for (const Case& c : cases) {
        KGraphicHost picture;
        ASSERT_TRUE(picture.makePictureFromArray(source, 4, 2, false, c.fillEdges, false, nullptr));
        picture.setColorKey(c.keyGreen, 0, 255, 0);
        EXPECT_EQ(prepare(picture, nullptr), c.expected) << c.name;
    }
}

TEST_F(PixelPreparationTest, AMaskGivesTheAlphaAndAPixelWithNoOpaqueNeighbourKeepsItsColour) {
    KGraphicHost picture;
    ASSERT_TRUE(picture.makePictureFromArray(source, 4, 2, false, true, false, nullptr));
    // Alpha in the mask's second byte: everything opaque but the red pixel, which takes the
    // black of the pixel beside it.
    const uint32_t opaque = 0x0000FF00;
    const uint32_t mask[8] = {opaque, opaque, 0x00FF00FF, opaque, opaque, opaque, opaque, opaque};
    EXPECT_EQ(prepare(picture, mask),
              (std::vector<uint32_t>{0xFF000000, 0x00000000, kGreen, 0xFFFF0000, 0xFF000000, 0xFF000000}));

    const uint32_t lonely = 0x00123456;
    uint32_t out = 0;
    picture.preparePixels(&lonely, 1, 0, 0, 1, 1, &out, 1, 0);
    EXPECT_EQ(out, lonely);
    picture.preparePixels(nullptr, 1, 0, 0, 1, 1, &out, 1, 0); // nothing to copy
    EXPECT_EQ(out, lonely);
}

} // namespace
