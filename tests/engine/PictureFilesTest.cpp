/*
 * Decodes stored PNG and JPEG fixtures and checks the pixel format reported and the first pixels
 * of each. Colours are compared after toRgba(), so a single table of RGBA values serves grey, RGB
 * and alpha formats alike.
 */
#include "Image.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Rgba {
    int r, g, b, a;
};

// Pictures as image libraries and editors write them (tools/make_fixtures.sh), each with the
// format the decoder reports and the first pixels it must give.
struct PictureCase {
    const char* file;
    eng::PixelFormat format;
    std::vector<Rgba> pixels;
};

TEST(PictureFilesTest, EveryStoredFormatGivesItsKnownPixels) {
    using F = eng::PixelFormat;
    const PictureCase cases[] = {
        {"grey1_transparent.png", F::GreyAlpha8, {{0, 0, 0, 0}, {255, 255, 255, 255}, {0, 0, 0, 0}}},
        {"grey8_transparent.png", F::GreyAlpha8, {{0, 0, 0, 255}, {85, 85, 85, 0}, {170, 170, 170, 255}}},
        {"grey16_transparent.png", F::GreyAlpha8, {{0, 0, 0, 255}, {85, 85, 85, 0}, {170, 170, 170, 255}}},
        {"palette_transparent.png", F::RGBA8, {{255, 0, 0, 255}, {0, 255, 0, 0}, {0, 0, 255, 255}}},
        {"rgba16.png", F::RGBA8, {{255, 0, 0, 127}, {255, 0, 0, 127}}}, // straight, not premultiplied
        {"cmyk_pil.jpg", F::RGB8, {{255, 0, 0, 255}}},
        {"cmyk_imagemagick.jpg", F::RGB8, {{255, 0, 0, 255}}},
        {"grey.jpg", F::Grey8, {{200, 200, 200, 255}}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.file);
        eng::Image image;
        ASSERT_TRUE(eng::decodeImageFile(goo_test::testDataDir() + "/fixtures/pictures/" + c.file, image));
        EXPECT_EQ(image.format, c.format);
        // The buffer must be tightly packed, with no padding at row ends, and its size is checked
        // before pixels are read from it.
        ASSERT_EQ(image.pixels.size(), size_t(image.width * image.height * eng::bytesPerPixel(image.format)));
        const eng::Image rgba = image.toRgba();
        for (size_t i = 0; i < c.pixels.size(); ++i) {
            const uint8_t* p = &rgba.pixels[i * 4];
            const Rgba& want = c.pixels[i];
            // JPEG is lossy: a step or two either way.
            const int slack = c.format == F::RGB8 || c.format == F::Grey8 ? 3 : 0;
            // In this table only the JPEGs decode to RGB8 or Grey8, so they get the slack of 3
            // while the PNG cases must match exactly.
            EXPECT_LE(std::abs(p[0] - want.r), slack) << "pixel " << i;
            EXPECT_LE(std::abs(p[1] - want.g), slack) << "pixel " << i;
            EXPECT_LE(std::abs(p[2] - want.b), slack) << "pixel " << i;
            // Alpha is exact even for JPEGs: they store none, and toRgba() fills in 255.
            EXPECT_EQ(p[3], want.a) << "pixel " << i;
        }
    }
}

} // namespace
