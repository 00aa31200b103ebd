/*
 * Checks image decoding, the picture cache keyed by path, and the reference-counted textures it
 * hands out. The decoder tests build small PNGs in memory through makePng(), which frames its
 * parts with chunk() and the checksum helpers. The cache tests write real files into a temporary
 * folder that lasts for one test. Textures are given up with release(), never with delete, because
 * the cache and a caller may hold the same one.
 */
#include "PictureStore.h"
#include "Image.h"
#include "TestPaths.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Most significant byte first, the order PNG uses for lengths and checksums: 258 becomes 0, 0, 1,
// 2.
void bigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(uint8_t(value >> shift));
    }
}

// The CRC that PNG chunks carry, worked out bit by bit without a table: the register starts as all
// ones and is inverted at the end.
uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) {
            // The subtraction gives all ones when the lowest bit is set and zero otherwise, so the
            // polynomial is mixed in only when a 1 is shifted out.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
        }
    }
    return ~crc;
}

// The length counts the body alone, while the CRC covers type and body, which is why the two are
// joined first. `type` must have at least four characters.
void chunk(Bytes& png, const char* type, const Bytes& body) {
    bigEndian(png, uint32_t(body.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    png.insert(png.end(), typed.begin(), typed.end());
    bigEndian(png, crc32(typed.data(), typed.size()));
}

// An 8-bit PNG of one row of `width` pixels, written with an uncompressed
// deflate block, so the test controls the colour type and chunks exactly.
Bytes makePng(int colourType, int width, const Bytes& row, const Bytes& palette = {},
              const Bytes& transparency = {}) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    bigEndian(header, uint32_t(width));
    bigEndian(header, 1);
    // Bit depth 8 and the colour type, then compression, filter and interlace methods, all 0.
    header.insert(header.end(), {8, uint8_t(colourType), 0, 0, 0});
    chunk(png, "IHDR", header);
    // PNG wants the palette before the transparency chunk and both before the pixel data. An empty
    // argument leaves its chunk out.
    if (!palette.empty()) {
        chunk(png, "PLTE", palette);
    }
    if (!transparency.empty()) {
        chunk(png, "tRNS", transparency);
    }
    Bytes raw = {0}; // filter type none
    raw.insert(raw.end(), row.begin(), row.end());
    // Two bytes of zlib header, then a final stored block: its length, low byte first, and the
    // complement of that length. A row of {10, 200} makes raw 3 bytes long, giving 3, 0, 0xfc,
    // 0xff. The length has 16 bits, so raw must not exceed 65535 bytes.
    Bytes zlib = {0x78,
                  0x01,
                  0x01,
                  uint8_t(raw.size()),
                  uint8_t(raw.size() >> 8),
                  uint8_t(~raw.size()),
                  uint8_t(~raw.size() >> 8)};
    zlib.insert(zlib.end(), raw.begin(), raw.end());
    // Adler-32 over the uncompressed bytes, as zlib requires. For raw {0, 10, 200}, a goes 1, 11,
    // 211 and b goes 1, 12, 223.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    bigEndian(zlib, (b << 16) | a);
    chunk(png, "IDAT", zlib);
    chunk(png, "IEND", {});
    return png;
}

struct FormatCase {
    const char* name;
    Bytes png;
    eng::PixelFormat format;
    Bytes rgbaOfFirstPixel;
};

TEST(ImageTest, DecoderReportsTheFormatThePictureHolds) {
    // For palette pictures (colour type 3) the format follows from the entries: all grey gives
    // Grey8, one coloured entry gives RGB8. The transparency {128} covers entry 0 only, and that
    // is enough for GreyAlpha8. In "colour palette" the first pixel has index 1, hence 90, 10, 90.
    const FormatCase cases[] = {
        {"grey", makePng(0, 2, {10, 200}), eng::PixelFormat::Grey8, {10, 10, 10, 255}},
        {"grey palette",
         makePng(3, 2, {0, 1}, {30, 30, 30, 90, 90, 90}),
         eng::PixelFormat::Grey8,
         {30, 30, 30, 255}},
        {"colour palette",
         makePng(3, 2, {1, 0}, {30, 30, 30, 90, 10, 90}),
         eng::PixelFormat::RGB8,
         {90, 10, 90, 255}},
        {"grey palette with alpha",
         makePng(3, 2, {0, 1}, {30, 30, 30, 90, 90, 90}, {128}),
         eng::PixelFormat::GreyAlpha8,
         {30, 30, 30, 128}},
        {"grey and alpha", makePng(4, 1, {50, 100}), eng::PixelFormat::GreyAlpha8, {50, 50, 50, 100}},
        {"rgb", makePng(2, 1, {1, 2, 3}), eng::PixelFormat::RGB8, {1, 2, 3, 255}},
        {"rgba", makePng(6, 1, {1, 2, 3, 4}), eng::PixelFormat::RGBA8, {1, 2, 3, 4}},
    };
    for (const FormatCase& c : cases) {
        eng::Image image;
        ASSERT_TRUE(eng::decodeImageMemory(c.png.data(), c.png.size(), image)) << c.name;
        EXPECT_EQ(image.format, c.format) << c.name;
        EXPECT_EQ(image.pixels.size(), size_t(image.width * image.height * eng::bytesPerPixel(c.format)))
            << c.name;
        eng::Image rgba = image.toRgba();
        EXPECT_EQ(Bytes(rgba.pixels.begin(), rgba.pixels.begin() + 4), c.rgbaOfFirstPixel) << c.name;
    }
}

TEST(ImageTest, NonPicturesAreRefusedAndLeaveTheOutputAlone) {
    eng::Image image;
    // A marker value: had a failed decode written to the image, the 7 would be gone at the end.
    image.width = 7;
    const Bytes junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(eng::decodeImageMemory(junk.data(), junk.size(), image));
    Bytes truncated = makePng(6, 1, {1, 2, 3, 4});
    // The signature and header chunk take 33 bytes, so the cut at 40 leaves a valid header and no
    // pixel data.
    truncated.resize(40);
    EXPECT_FALSE(eng::decodeImageMemory(truncated.data(), truncated.size(), image));
    EXPECT_FALSE(eng::decodeImageFile("/nonexistent/picture.png", image));
    EXPECT_EQ(image.width, 7);
}

TEST(ImageTest, JpegDecodesAsRgb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 40, 40));
    const std::string folder = goo_test::makeTempDir("goo-jpeg-");
    const std::string path = folder + "/red.jpg";
    ASSERT_EQ(IMG_SaveJPG(surface, path.c_str(), 95), 0) << SDL_GetError();
    SDL_FreeSurface(surface);
    eng::Image image;
    ASSERT_TRUE(eng::decodeImageFile(path, image));
    EXPECT_EQ(image.format, eng::PixelFormat::RGB8);
    EXPECT_EQ(image.width, 8);
    // JPEG is lossy, so the red comes back only close to the 200 that was painted.
    EXPECT_NEAR(image.pixels[0], 200, 8);
    goo_test::removeTree(folder);
}

class PictureStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = goo_test::makeTempDir("goo-textures-");
        ASSERT_FALSE(folder.empty());
        path = folder + "/half.png";
        // One pixel of white at half alpha, one opaque red.
        ASSERT_TRUE(eng::writePng(path, 2, 1, {255, 255, 255, 128, 255, 0, 0, 255}));
    }
    void TearDown() override { goo_test::removeTree(folder); }

    std::string folder, path;
};

TEST_F(PictureStoreTest, PicturesAreSharedByPathAndPremultipliedOnce) {
    eng::PictureStore cache;
    eng::Texture* texture = cache.load(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache.load(path), texture);
    EXPECT_EQ(cache.find(path), texture);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(texture->decodedFormat(), eng::PixelFormat::RGBA8);
    // Half-transparent white is stored as 255 * 128 / 255 = 128 in each colour, and opaque red
    // stays as it was. Multiplying again on the second load would have given about 64.
    EXPECT_EQ(texture->pixels(), (Bytes{128, 128, 128, 128, 255, 0, 0, 255}));
    EXPECT_EQ(texture->cachePath(), path);
    // The one reference is the cache's own: load() adds none for its caller, even when called
    // twice.
    EXPECT_EQ(texture->referenceCount(), 1);
    EXPECT_EQ(cache.load(folder + "/missing.png"), nullptr);
}

TEST_F(PictureStoreTest, ReferenceCountsDecideWhatRemoveUnusedDrops) {
    eng::PictureStore cache;
    eng::Texture* kept = cache.load(path);
    const std::string other = folder + "/other.png";
    ASSERT_TRUE(eng::writePng(other, 1, 1, {1, 2, 3, 255}));
    ASSERT_NE(cache.load(other), nullptr);

    kept->retain(); // a caller keeps this one
    EXPECT_EQ(kept->referenceCount(), 2);
    // Drops textures that only the cache still holds: `other` has a count of 1 and goes, `kept`
    // has 2 and stays.
    cache.releaseUnused();
    EXPECT_EQ(cache.find(other), nullptr);
    EXPECT_EQ(cache.find(path), kept);

    // Dropped from the cache, the texture lives on for its keeper.
    cache.release(path);
    EXPECT_EQ(cache.size(), 0u);
    // What remains is the reference taken by retain() above, which the release() at the end gives
    // back.
    EXPECT_EQ(kept->referenceCount(), 1);
    EXPECT_TRUE(kept->cachePath().empty());
    eng::Texture* reloaded = cache.load(path);
    EXPECT_NE(reloaded, nullptr);
    // The old texture is no longer found by its path, so loading again makes a new one with a name
    // of its own.
    EXPECT_NE(reloaded->name(), kept->name());
    kept->release();
}

TEST(TextureTest, BytesAreTakenAsGivenAndChangesBumpTheRevision) {
    // Unlike a picture loaded through the cache, bytes passed to the constructor are not
    // premultiplied, so white at alpha 128 stays 255. The new texture starts with one reference,
    // owned by the test.
    auto* texture = new eng::Texture(1, 1, {255, 255, 255, 128});
    EXPECT_EQ(texture->pixels(), (Bytes{255, 255, 255, 128}));
    uint64_t revision = texture->revision();
    texture->updatePixels({1, 2, 3, 4});
    texture->setParameters({eng::gl::NEAREST, eng::gl::NEAREST, eng::gl::REPEAT, eng::gl::REPEAT});
    texture->generateMipmaps();
    // Pixels, parameters and mipmaps each raise the revision by one.
    EXPECT_EQ(texture->revision(), revision + 3);
    // A 1x1 texture needs four bytes, so these two are turned down and the earlier pixels stay.
    texture->updatePixels({1, 2}); // wrong size: refused
    EXPECT_EQ(texture->pixels(), (Bytes{1, 2, 3, 4}));
    texture->release();
}

} // namespace
