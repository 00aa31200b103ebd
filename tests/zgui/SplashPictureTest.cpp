/*
 * Feeds generated PNG files to the splash picture decoder and checks the pixel values it returns
 * and the size limits it keeps. Both tests go through the local decode(), which fixes the side
 * limit at kMaxSide, and compare the result, the pixels and the dimensions.
 */
#include "SplashPicture.h"

#include "PngBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using goo_test::makePng;
using ZGUI::SplashPicture;

namespace {

// Both the limit handed to the decoder and the base of the test sizes, so the cases one pixel over
// follow it if it changes.
const int kMaxSide = 4096;

// PNG data may hold zero bytes, so the length is passed along with the pointer.
bool decode(const std::string& bytes, std::vector<unsigned int>& pixels, int& width, int& height) {
    return SplashPicture::decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), kMaxSide,
                                 pixels, width, height);
}

// Colours are multiplied by alpha: 200 x 128 / 255 gives 100, which is 0x64, and a full red at
// alpha 51 gives 51, or 0x33. Grey is copied to all three colours, and formats without alpha get
// 0xff. With red lowest, 10, 20, 30 reads 0xff1e140a.
TEST(SplashPicture, EveryFormatBecomesPremultipliedRgba) {
    struct Case {
        const char* name;
        goo_test::PngColour colour;
        std::vector<uint8_t> pixel;
        unsigned int expected; // R in the lowest byte
    };
    const Case cases[] = {
        {"grey", goo_test::PNG_GREY, {100}, 0xff646464u},
        {"RGB", goo_test::PNG_RGB, {10, 20, 30}, 0xff1e140au},
        // Grey first, then alpha: 200 at half opacity.
        {"grey and alpha", goo_test::PNG_GREY_ALPHA, {200, 128}, 0x80646464u},
        {"RGBA", goo_test::PNG_RGBA, {255, 0, 0, 51}, 0x33000033u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> rows;
        // Six pixels for a picture of 3 x 2.
        for (int i = 0; i < 6; ++i) {
            rows.insert(rows.end(), c.pixel.begin(), c.pixel.end());
        }
        std::vector<unsigned int> pixels;
        int width = 0;
        int height = 0;
        ASSERT_TRUE(decode(makePng(3, 2, c.colour, rows, 5000), pixels, width, height));
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 2);
        ASSERT_EQ(pixels.size(), 6u);
        // The first and last pixels lie in different rows, so a mistake in the row length would
        // show up in the second check.
        EXPECT_EQ(pixels[0], c.expected);
        EXPECT_EQ(pixels[5], c.expected);
    }
}

// Each limit is tried on its edge: 4096 bytes and 4096 pixels pass, while 4095 bytes and 4097
// pixels in either direction do not.
TEST(SplashPicture, RefusesShortFilesOversizedPicturesAndNonPictures) {
    const std::vector<uint8_t> grey(4, 7);
    const std::string exactly4096 = makePng(2, 2, goo_test::PNG_GREY, grey, 4096);
    const std::string exactly4095 = makePng(2, 2, goo_test::PNG_GREY, grey, 4095);
    ASSERT_EQ(exactly4096.size(), 4096u);
    ASSERT_EQ(exactly4095.size(), 4095u);
    struct Case {
        const char* name;
        std::string bytes;
        bool decodes;
    };
    const Case cases[] = {
        {"4096 bytes", exactly4096, true},
        {"4095 bytes", exactly4095, false},
        {"as wide as the cap", makePng(kMaxSide, 1, goo_test::PNG_GREY, std::vector<uint8_t>(kMaxSide, 1)),
         true},
        {"wider than the cap",
         makePng(kMaxSide + 1, 1, goo_test::PNG_GREY, std::vector<uint8_t>(kMaxSide + 1, 1)), false},
        {"taller than the cap",
         makePng(1, kMaxSide + 1, goo_test::PNG_GREY, std::vector<uint8_t>(kMaxSide + 1, 1)), false},
        {"not a picture", std::string(5000, 'x'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned int> pixels;
        int width = 0;
        int height = 0;
        EXPECT_EQ(decode(c.bytes, pixels, width, height), c.decodes);
        // A refused file must leave the vector empty, not partly filled.
        EXPECT_EQ(pixels.empty(), !c.decodes);
    }
}

} // namespace
