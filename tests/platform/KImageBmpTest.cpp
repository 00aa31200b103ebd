/*
 * Builds small BMP files byte by byte, decodes them through KImageHandlerBmp and compares the
 * pixels, and also encodes images and checks the bytes that come out. The helpers write the header
 * and wrap the image classes, and the refusal tests patch one header field of a good file to reach
 * an error path. A decoded pixel holds alpha in its top byte, then blue, green and red in the
 * lowest, while the file stores blue first. The last tests leave BMP aside and check how KImage
 * resizes and which formats it accepts.
 */
#include "KCore.h"
#include "KImage.h"
#include "KImageHandlerBmp.h"

#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian, as BMP requires: 0x1234 is stored as 34 12. The vector must already hold at + 2
// bytes, since indexing neither grows it nor checks the range.
void put16(Bytes& b, size_t at, unsigned v) {
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}
// The low half goes first, so 70000 = 0x11170 is stored as 70 11 01 00.
void put32(Bytes& b, size_t at, uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}
uint32_t get32(const Bytes& b, size_t at) {
    // The last byte is widened to unsigned before its shift, because 0x80 or more moved up by 24
    // bits does not fit a signed int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

// A file with the full 40-byte header; extra (palette or masks) sits between it and the pixels.
Bytes bmpFile(int32_t width, int32_t height, unsigned bits, uint32_t compression, const Bytes& extra,
              const Bytes& pixels) {
    // 14 bytes of file header and 40 of information header. The zero fill gives fields not set
    // below, such as the resolution, the value 0.
    Bytes file(54, 0);
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 2, static_cast<uint32_t>(54 + extra.size() + pixels.size()));
    // The pixel offset has to count extra as well: with a palette of two entries it is 54 + 8 =
    // 62.
    put32(file, 10, static_cast<uint32_t>(54 + extra.size()));
    put32(file, 14, 40);
    put32(file, 18, static_cast<uint32_t>(width));
    put32(file, 22, static_cast<uint32_t>(height));
    put16(file, 26, 1);
    put16(file, 28, bits);
    put32(file, 30, compression);
    file.insert(file.end(), extra.begin(), extra.end());
    // Appended as given: the caller supplies the padding that brings each row to four bytes, and
    // may pass too few bytes on purpose.
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

// Red, green, blue is the order in which the three masks follow the 40-byte header when the
// compression method is 3.
Bytes masks(uint32_t r, uint32_t g, uint32_t b) {
    Bytes m(12);
    put32(m, 0, r);
    put32(m, 4, g);
    put32(m, 8, b);
    return m;
}

// Palette entries blue, green, red, unused.
Bytes palette(std::initializer_list<uint32_t> rgbColours) {
    Bytes p;
    for (uint32_t c : rgbColours) {
        // A colour comes in as 0xRRGGBB, so 0x102030 is stored as 30 20 10 00 and decodes to
        // 0xFF302010.
        p.insert(p.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), 0});
    }
    return p;
}

// After a failed decode everything except ok keeps these defaults, so tests must look at ok before
// they trust an empty pixel list.
struct Decoded {
    bool ok = false;
    std::vector<unsigned int> pixels;
    unsigned width = 0, height = 0;
    bool alpha = false;
};

Decoded decode(const Bytes& file) {
    KImage image;
    KImageHandlerBmp handler;
    Decoded d;
    d.ok = handler.decode(file.data(), file.size(), &image);
    if (d.ok) {
        d.width = image.getImageWidth();
        d.height = image.getImageHeight();
        d.alpha = image.hasAlphaChannel();
        // The pixels are copied out here because image is destroyed when the function returns.
        d.pixels.assign(image.getPixels(), image.getPixels() + d.width * d.height);
    }
    return d;
}

Bytes encode(unsigned width, unsigned height, bool alpha, const std::vector<unsigned int>& pixels) {
    KImage image;
    // setPixels keeps the pointer it is given, as AFailedDecodeLeavesTheImageAlone checks, so the
    // image gets an array of its own from new[] and this helper does not free it.
    unsigned int* copy = new unsigned int[pixels.size()];
    std::memcpy(copy, pixels.data(), pixels.size() * sizeof(unsigned int));
    image.setPixels(width, height, alpha, copy);
    unsigned char* data = nullptr;
    unsigned long length = 0;
    // EXPECT_TRUE is used because ASSERT_TRUE can only return from a void function. If encoding
    // fails, data stays as the encoder left it and the test goes on.
    EXPECT_TRUE(image.encodeImage(0, data, length, 94));
    Bytes file(data, data + length);
    // encodeImage hands its buffer over to the caller, who must release it with delete[] once the
    // bytes are copied.
    delete[] data;
    return file;
}

TEST(KImageBmp, RowsWithoutAlphaArePaddedToFourBytes) {
    const std::vector<unsigned int> pixels = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000,
                                              0xFF010203, 0xFF040506, 0xFF070809};
    Bytes file = encode(3, 2, false, pixels);
    // Three pixels of three bytes make 9, padded to 12, and there are two rows: 54 + 24 = 78
    // bytes.
    ASSERT_EQ(file.size(), 54u + 2 * 12);
    EXPECT_EQ(get32(file, 2), file.size());
    EXPECT_EQ(file[28], 24);
    // Bottom row first: blue, green, red, then three zero bytes.
    EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + 66), (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}));
    // The second row in the file is the top row of the picture. Its first pixel 0xFF0000FF is pure
    // red, and red is the third byte.
    EXPECT_EQ(Bytes(file.begin() + 66, file.begin() + 69), (Bytes{0, 0, 0xFF}));
    // The round trip is exact because the input alpha is 0xFF throughout, the value the decoder
    // gives to 24-bit pixels.
    EXPECT_EQ(decode(file).pixels, pixels);

    // With alpha a pixel takes four bytes, so no row needs padding. The middle pixel is fully
    // transparent and must still keep its colour 0x445566.
    Bytes withAlpha = encode(3, 1, true, {0x80112233, 0x00445566, 0xFF778899});
    EXPECT_EQ(withAlpha.size(), 54u + 12);
    EXPECT_EQ(withAlpha[28], 32);
    Decoded back = decode(withAlpha);
    EXPECT_TRUE(back.alpha);
    EXPECT_EQ(back.pixels, (std::vector<unsigned int>{0x80112233, 0x00445566, 0xFF778899}));
}

TEST(KImageBmp, AGlyphPageWithAlphaIsHeaderAndFourBytesAPixel) {
    Bytes file = encode(256, 256, true, std::vector<unsigned int>(256 * 256, 0x7F7F7F7F));
    EXPECT_EQ(file.size(), 54u + 262144u);
    EXPECT_EQ(get32(file, 2), 54u + 262144u);
    EXPECT_EQ(get32(file, 10), 54u);
    // Offset 38 is the horizontal resolution in pixels per metre.
    EXPECT_EQ(get32(file, 38), 2835u);
}

TEST(KImageBmp, SizesAreWrittenWhole) {
    // 70000 does not fit in 16 bits. A writer that kept just the low two bytes would store 4464.
    Bytes file = encode(70000, 1, false, std::vector<unsigned int>(70000, 0xFF000000));
    EXPECT_EQ(get32(file, 18), 70000u);
    EXPECT_EQ(get32(file, 22), 1u);
    EXPECT_EQ(decode(file).width, 70000u);
}

TEST(KImageBmp, ANegativeHeightReadsRowsTopDown) {
    const std::vector<unsigned int> pixels = {0xFF000001, 0xFF000002, 0xFF000003,
                                              0xFF000004, 0xFF000005, 0xFF000006};
    Bytes bottomUp = encode(2, 3, false, pixels);
    // The same rows in file order, declared top-down: the picture comes out flipped.
    Bytes topDown = bottomUp;
    // The height field is signed, and a negative value means that the first row in the file is the
    // top one. The file holds rows 5 6, 3 4, 1 2, and they are now read in that order.
    put32(topDown, 22, static_cast<uint32_t>(-3));
    Decoded flipped = decode(topDown);
    ASSERT_TRUE(flipped.ok);
    EXPECT_EQ(flipped.pixels, (std::vector<unsigned int>{0xFF000005, 0xFF000006, 0xFF000003, 0xFF000004,
                                                         0xFF000001, 0xFF000002}));
    // Encoding the flipped picture puts the original top row first in the file, so declaring it
    // top-down restores the original.
    Bytes flippedFile = encode(2, 3, false, flipped.pixels);
    put32(flippedFile, 22, static_cast<uint32_t>(-3));
    EXPECT_EQ(decode(flippedFile).pixels, pixels);
}

// One row of the decoder table. Each case describes a picture two pixels wide and one high, and
// bmpFile turns the fields up to pixels into a file.
struct DepthCase {
    unsigned bits;
    uint32_t compression;
    Bytes extra;
    Bytes pixels;
    bool ok;
    std::vector<unsigned int> expected; // two pixels when ok
    const char* log;                    // the silent log line of a failure, or null
};

class DecoderTable : public ::testing::TestWithParam<DepthCase> {};

TEST_P(DecoderTable, ReadsSupportedDepthsAndRefusesTheRest) {
    const DepthCase& c = GetParam();
    // Plants a known last message. If it is still there after the decode, the decoder logged
    // nothing, which is what a null log asks for.
    KCore::logMessage("none");
    Decoded d = decode(bmpFile(2, 1, c.bits, c.compression, c.extra, c.pixels));
    EXPECT_EQ(d.ok, c.ok);
    if (c.ok) {
        EXPECT_EQ(d.pixels, c.expected);
    }
    EXPECT_STREQ(KCore::lastMessage(), c.log ? c.log : "none");
}

const Bytes kPal = palette({0x102030, 0xA0B0C0});
// The two palette colours as decoded pixels, opaque and with red and blue swapped against the
// 0xRRGGBB input.
const unsigned int kP0 = 0xFF302010, kP1 = 0xFFC0B0A0;

// Some cases traced: at one bit, 0x40 starts with bits 0 and 1, giving palette entries 0 and 1. At
// 16 bits, 0x001F is full blue and five bits widen by a shift, so 0x1F becomes 0xF8. RLE8 bytes 2
// 1 mean two pixels of index 1, and 0 1 ends the picture. In RLE4 the run 2 0x10 alternates the
// nibbles 1 and 0. The 5-6-5 masks turn 0x07E0 into green 0xFC, since six bits shift by two. The
// masks 0xF00, 0xF0, 0xF are refused without a log line.
INSTANTIATE_TEST_SUITE_P(
    DepthsAndMethods, DecoderTable,
    ::testing::Values(
        DepthCase{1, 0, kPal, {0x40, 0, 0, 0}, true, {kP0, kP1}, nullptr},
        DepthCase{4, 0, kPal, {0x10, 0, 0, 0}, true, {kP1, kP0}, nullptr},
        DepthCase{
            8, 0, kPal, {1, 7, 0, 0}, true, {kP1, 0xFF000000}, nullptr}, // index past the palette: black
        DepthCase{16, 0, {}, {0x1F, 0x00, 0x00, 0x7C}, true, {0xFFF80000, 0xFF0000F8}, nullptr},
        DepthCase{24, 0, {}, {1, 2, 3, 4, 5, 6, 0, 0}, true, {0xFF010203, 0xFF040506}, nullptr},
        DepthCase{32, 0, {}, {1, 2, 3, 4, 5, 6, 7, 8}, true, {0x04010203, 0x08050607}, nullptr},
        DepthCase{2, 0, {}, {0, 0, 0, 0}, false, {}, "BMP: unsupported bit depth of 2 for uncompressed data"},
        DepthCase{8, 1, kPal, {2, 1, 0, 1}, true, {kP1, kP1}, nullptr},
        DepthCase{
            8, 1, kPal, {0, 3, 1, 0, 7, 0, 0, 1}, true, {kP1, kP0}, nullptr}, // absolute run, cut at the row
        DepthCase{4, 1, kPal, {2, 1, 0, 1}, false, {}, "BMP: unsupported bit depth of 4 for RLE8 method"},
        DepthCase{4, 2, kPal, {2, 0x10, 0, 1}, true, {kP1, kP0}, nullptr},
        DepthCase{8, 2, kPal, {2, 0x10, 0, 1}, false, {}, "BMP: unsupported bit depth of 8 for RLE4 method"},
        DepthCase{32,
                  3,
                  masks(0xFF0000, 0xFF00, 0xFF),
                  {1, 2, 3, 4, 5, 6, 7, 8},
                  true,
                  {0x04010203, 0x08050607},
                  nullptr},
        DepthCase{32,
                  3,
                  masks(0xFF000000, 0xFF0000, 0xFF00),
                  {9, 1, 2, 3, 9, 4, 5, 6},
                  true,
                  {0xFF010203, 0xFF040506},
                  nullptr},
        DepthCase{16,
                  3,
                  masks(0xF800, 0x7E0, 0x1F),
                  {0xE0, 0x07, 0x1F, 0x00},
                  true,
                  {0xFF00FC00, 0xFFF80000},
                  nullptr},
        DepthCase{
            16, 3, masks(0x7C00, 0x3E0, 0x1F), {0x00, 0x7C, 0, 0}, true, {0xFF0000F8, 0xFF000000}, nullptr},
        DepthCase{16, 3, masks(0xF00, 0xF0, 0xF), {0, 0, 0, 0}, false, {}, nullptr},
        DepthCase{24,
                  3,
                  masks(0xFF0000, 0xFF00, 0xFF),
                  {0, 0, 0, 0, 0, 0, 0, 0},
                  false,
                  {},
                  "BMP: unsupported bit depth of 24 for bitfields method"},
        DepthCase{24, 4, {}, {0, 0, 0, 0, 0, 0, 0, 0}, false, {}, "BMP: unsupported compression method 4"}));

TEST(KImageBmp, ReadsTheCoreHeaderForm) {
    // The older form has a 12-byte information header after the 14-byte file header, with width,
    // height, planes and depth as 16-bit fields from offset 18 on.
    Bytes file(26, 0);
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 10, 26 + 6);
    put32(file, 14, 12);
    put16(file, 18, 1);
    put16(file, 20, 1);
    put16(file, 22, 1);
    put16(file, 24, 1);
    file.insert(file.end(), {0x30, 0x20, 0x10, 0xC0, 0xB0, 0xA0}); // two 3-byte entries
    // The top bit of 0x80 is the single pixel, so it selects entry 1.
    file.insert(file.end(), {0x80, 0, 0, 0});
    Decoded d = decode(file);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.pixels, (std::vector<unsigned int>{kP1}));
}

TEST(KImageBmp, RefusesEveryTruncationOfAFile) {
    const Bytes files[] = {encode(3, 2, false, std::vector<unsigned int>(6, 0xFF123456)),
                           bmpFile(2, 1, 8, 0, kPal, {1, 0, 0, 0}),
                           bmpFile(2, 1, 32, 3, masks(0xFF0000, 0xFF00, 0xFF), {1, 2, 3, 4, 5, 6, 7, 8})};
    for (const Bytes& file : files) {
        // The whole file must decode first, otherwise the refusals below would prove nothing.
        ASSERT_TRUE(decode(file).ok);
        // Each shorter prefix counts, including the empty one and those that lose nothing but row
        // padding at the end.
        for (size_t length = 0; length < file.size(); ++length) {
            Bytes cut(file.begin(), file.begin() + length);
            EXPECT_FALSE(decode(cut).ok) << "length " << length;
        }
    }
}

TEST(KImageBmp, RefusesHeadersThatPointOutsideTheFile) {
    // Two 24-bit pixels take 6 bytes, padded to 8, so this file is valid until one field is
    // changed.
    const Bytes good = bmpFile(2, 1, 24, 0, {}, {1, 2, 3, 4, 5, 6, 0, 0});
    struct Case {
        size_t offset;
        uint32_t value;
    };
    const Case cases[] = {
        {14, 0x7FFFFFF0}, // information header larger than the file
        {14, 20},         // unknown header size
        {10, 0xFFFFFFF0}, // pixels beyond the end
        {18, 0x10000},    // width x height far past the pixels present
        {22, 0x80000000}, // the most negative height
        {18, 0},          // empty
        {18, 0xFFFFFFFF}, // negative width
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps an earlier patch from causing the refusal.
        Bytes file = good;
        put32(file, c.offset, c.value);
        EXPECT_FALSE(decode(file).ok) << c.offset << " " << c.value;
    }
    // Run-length data may be short, but not the picture it claims.
    EXPECT_FALSE(decode(bmpFile(0x10000, 0x10000, 8, 1, kPal, {0, 1})).ok);
    // The data is nothing but the end marker 0 1, yet a 100 x 100 picture is accepted.
    EXPECT_TRUE(decode(bmpFile(100, 100, 8, 1, kPal, {0, 1})).ok);
    EXPECT_FALSE(decode(Bytes{'B', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0}).ok);
}

TEST(KImageBmp, AFailedDecodeLeavesTheImageAlone) {
    KImage image;
    unsigned int* pixels = new unsigned int[1]{0x12345678};
    image.setPixels(1, 1, true, pixels);
    KImageHandlerBmp handler;
    // The row needs 8 bytes and has 2, so the decode fails after a header that is valid in itself.
    const Bytes bad = bmpFile(2, 1, 24, 0, {}, {1, 2});
    EXPECT_FALSE(handler.decode(bad.data(), bad.size(), &image));
    // Comparing the pointer shows that the old array was neither replaced nor reallocated.
    EXPECT_EQ(image.getPixels(), pixels);
    EXPECT_EQ(image.getImageWidth(), 1u);
}

// A picture above the old 2048 x 2048 cap, as ImageMagick writes it (tools/make_fixtures.sh), reads;
// the cap against hostile sizes stands at 8192 x 8192.
TEST(KImageBmp, LargeRealPicturesReadAndOnlyHostileSizesAreRefused) {
    std::ifstream in(goo_test::testDataDir() + "/fixtures/bmp/large_rle8.bmp", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(file.empty());
    const struct {
        uint32_t width, height;
        bool read;
    } cases[] = {{2100, 2100, true}, {8192, 2100, true}, {8193, 8192, false}, {8192, 8193, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Both fields are overwritten in each round, so one file serves for all sizes. That works
        // because run-length data may be shorter than the picture.
        put32(file, 18, c.width);
        put32(file, 22, c.height);
        KImage image;
        KImageHandlerBmp handler;
        EXPECT_EQ(handler.decode(file.data(), file.size(), &image), c.read);
        if (c.read) {
            // ASSERT stops here on a wrong size, before the first pixel is read.
            ASSERT_EQ(image.getImageWidth(), c.width);
            EXPECT_EQ(image.getPixels()[0] & 0xFFFFFF, 0x996633u); // #336699, red in the low byte
        }
    }
}

TEST(KImage, HalvingAveragesBlocksAndRepeatsTheFirstPixelAtEdges) {
    KImage image;
    image.setPixels(3, 1, false, new unsigned int[3]{0x00000010, 0x00000020, 0x40404040});
    // Each target pixel averages a 2 x 2 block. The first block is 0x10, 0x20 and twice the
    // repeated 0x10: 0x50 / 4 = 0x14. The second has a single real pixel, which therefore comes
    // through unchanged.
    image.resampleImageHalf(2, 1);
    ASSERT_EQ(image.getImageWidth(), 2u);
    EXPECT_EQ(image.getPixels()[0], 0x00000014u); // the missing row below repeats the first pixel
    EXPECT_EQ(image.getPixels()[1], 0x40404040u);
    unsigned int* kept = image.getPixels();
    image.resampleImageHalf(2, 1); // unchanged size
    // A zero width or height must leave the image as it is, just as an unchanged size does. The
    // pointer comparison below covers all three calls.
    image.resampleImageHalf(0, 1);
    image.resampleImage(5, 0);
    EXPECT_EQ(image.getPixels(), kept);
}

TEST(KImage, ResamplingAveragesFourSamplesAroundEachPosition) {
    KImage image;
    image.setPixels(2, 1, false, new unsigned int[2]{0x00000000, 0x00000080});
    // The step is 2 / 4 = 0.5. At position 0.5 the samples are 0 and 0x80 plus two replacements of
    // 0, giving 0x20. At position 1 they are 0 and 0x80 plus two of 0x80, giving 0x180 / 4 = 0x60.
    image.resampleImage(4, 1);
    ASSERT_EQ(image.getImageWidth(), 4u);
    // Positions 0, 0.5, 1, 1.5; samples half a pixel either side, those beyond
    // an edge (the upper two always) replaced by the pixel under the position.
    EXPECT_EQ(std::vector<unsigned int>(image.getPixels(), image.getPixels() + 4),
              (std::vector<unsigned int>{0x00, 0x20, 0x60, 0x80}));
}

TEST(KImage, EncodesOnlyFormatZeroAndDecodesNothing) {
    KImage image;
    image.setPixels(1, 1, false, new unsigned int[1]{0});
    unsigned char* data = nullptr;
    unsigned long length = 0;
    EXPECT_FALSE(image.encodeImage(1, data, length, 94));
    // A refused format must not touch the output pointer, so there is nothing for the caller to
    // free.
    EXPECT_EQ(data, nullptr);
    EXPECT_FALSE(image.decodeImage(0, nullptr, 0));
    EXPECT_EQ(image.detectFormat("a.bmp"), -1);
}

} // namespace
