/*
 * Checks how pictures get, share, configure and give up their textures, from image files, from a
 * colour file with a mask, and from pixel arrays. Files loaded by path go through a cache, so
 * pictures of one path hold one reference-counted texture and a setting made through one is seen
 * by the other. Filter and wrap settings can be made before or after loading. The last test
 * renders a frame to see that alpha is multiplied into the colour exactly once between file and
 * screen.
 */
#include "DrawingTestWindow.h"
#include "KGraphicHost.h"
#include "PictureStore.h"
#include "TestPaths.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

namespace {

namespace gl = eng::gl;

// A window and a folder for picture files.
class TextureTest : public ::testing::Test {
protected:
    TextureTest() : window(32, 32), folder(goo_test::makeTempDir("kgraphic")) {}
    ~TextureTest() override { goo_test::removeTree(folder); }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    // A 2x2 straight-alpha picture file.
    std::string writePicture(const std::string& name) {
        std::string file = path(name);
        // 16 bytes are 2 * 2 pixels of 4 channels, all opaque white, so premultiplying leaves them
        // unchanged.
        EXPECT_TRUE(goo_test::writeRgbaPng(file, 2, 2, std::vector<uint8_t>(16, 255)));
        return file;
    }

    // The window comes first among the members, so it is already up when the folder is made; the
    // fixture's destructor removes the folder before either member goes.
    goo_test::DrawingTestWindow window;
    std::string folder;
};

TEST_F(TextureTest, PicturesOfOnePathShareTheTextureAndItsFilters) {
    std::string file = writePicture("shared.png");
    KGraphicHost a, b;
    ASSERT_TRUE(a.loadPicture(file.c_str(), true, true, false, 0, nullptr));
    ASSERT_TRUE(b.loadPicture(file.c_str(), true, true, false, 0, nullptr));
    ASSERT_EQ(a.getTexture(), b.getTexture());
    EXPECT_EQ(a.getWidth(), 2);
    EXPECT_EQ(a.getSurfaceHeight(), 2);

    // Low quality lowers the minification filter and leaves magnification linear. Wrap mode 1 sets
    // both axes.
    a.setTextureQuality(false);
    a.allowTextureWrap(1);
    const eng::TextureParams& seen = b.getTexture()->parameters();
    EXPECT_EQ(seen.minFilter, gl::NEAREST);
    EXPECT_EQ(seen.magFilter, gl::LINEAR);
    EXPECT_EQ(seen.wrapS, gl::REPEAT);
    EXPECT_EQ(seen.wrapT, gl::REPEAT);

    // The cache and both pictures hold references; freeing one leaves the other drawing.
    eng::Texture* texture = a.getTexture();
    // One reference each for the cache, a and b.
    EXPECT_EQ(texture->referenceCount(), 3);
    // The raw pointer can still be read afterwards because the cache and b keep the texture alive.
    a.freePicture();
    EXPECT_EQ(a.getTexture(), nullptr);
    EXPECT_EQ(texture->referenceCount(), 2);
}

struct FilterCase {
    const char* name;
    bool mipmaps;
    bool high;
    uint32_t minFilter;
};

TEST_F(TextureTest, MipmapsAndQualityChooseTheMinificationFilter) {
    std::string file = writePicture("filters.png");
    const FilterCase cases[] = {{"linear", false, true, gl::LINEAR},
                                {"nearest", false, false, gl::NEAREST},
                                {"trilinear", true, true, gl::LINEAR_MIPMAP_LINEAR},
                                {"nearest level", true, false, gl::LINEAR_MIPMAP_NEAREST}};
    for (const FilterCase& c : cases) {
        // All cases load the same path. The picture of the previous case is gone by now, so this
        // drops its texture from the cache; otherwise the next load could get a texture built with
        // the previous mipmap setting.
        window.frameLoop().pictures().releaseUnused();
        KGraphicHost picture;
        // Both settings are made before there is a texture; the picture keeps them and the load
        // applies them.
        picture.generateMipMaps(c.mipmaps);
        picture.setTextureQuality(c.high);
        ASSERT_TRUE(picture.loadPicture(file.c_str(), true, true, false, 0, nullptr)) << c.name;
        const eng::Texture& texture = *picture.getTexture();
        EXPECT_EQ(texture.parameters().minFilter, c.minFilter) << c.name;
        EXPECT_EQ(texture.parameters().magFilter, gl::LINEAR) << c.name;
        EXPECT_EQ(texture.hasMipmaps(), c.mipmaps) << c.name;
    }
}

TEST_F(TextureTest, MipmapsSwitchedOnLaterChangeTheLoadedFilter) {
    std::string file = writePicture("later.png");
    KGraphicHost picture;
    picture.setTextureQuality(false);
    ASSERT_TRUE(picture.loadPicture(file.c_str(), true, true, false, 0, nullptr));
    // The filter is chosen again from both settings, so the low quality set before loading still
    // counts: nearest becomes linear within the nearest level, and back.
    picture.generateMipMaps(true);
    EXPECT_EQ(picture.getTexture()->parameters().minFilter, gl::LINEAR_MIPMAP_NEAREST);
    picture.generateMipMaps(false);
    EXPECT_EQ(picture.getTexture()->parameters().minFilter, gl::NEAREST);
}

TEST_F(TextureTest, WrapModesAndRefusedValues) {
    KGraphicHost picture;
    picture.allowTextureWrap(2);
    EXPECT_EQ(picture.getTextureParams().wrapS, gl::MIRRORED_REPEAT);
    // 7 is not a wrap mode and is ignored, which leaves mode 2 in place on both axes.
    picture.allowTextureWrap(7);
    EXPECT_EQ(picture.getTextureParams().wrapT, gl::MIRRORED_REPEAT);
    picture.allowTextureWrap(0);
    EXPECT_EQ(picture.getTextureParams().wrapS, gl::CLAMP_TO_EDGE);
}

TEST_F(TextureTest, AMissingFileLeavesThePictureWithoutTexture) {
    std::string file = writePicture("there.png");
    KGraphicHost picture;
    ASSERT_TRUE(picture.loadPicture(file.c_str(), true, true, false, 0, nullptr));
    // A failed load lets go of the picture loaded before and its size. This differs from a failed
    // load with a mask, which keeps the old texture.
    EXPECT_FALSE(picture.loadPicture(path("missing.png").c_str(), true, true, false, 0, nullptr));
    EXPECT_EQ(picture.getTexture(), nullptr);
    EXPECT_EQ(picture.getWidth(), 0);
    EXPECT_FALSE(picture.loadPicture(nullptr, true, true, false, 0, nullptr));
}

TEST_F(TextureTest, AMaskGivesPremultipliedAlpha) {
    std::string colour = path("colour.png"), mask = path("mask.png");
    ASSERT_TRUE(goo_test::writeRgbPng(colour, 3, 1, {200, 100, 50, 200, 100, 50, 200, 100, 50}));
    ASSERT_TRUE(goo_test::writeGreyPng(mask, 3, 1, {0, 128, 255}));
    KGraphicHost picture;
    ASSERT_TRUE(picture.loadPictureWithMask(colour.c_str(), mask.c_str(), true, false, 0, nullptr));
    EXPECT_EQ(picture.getWidth(), 3);
    // Each channel is ((mask + 1) * colour) >> 8. Mask 128 turns 200, 100, 50 into 100, 50, 25.
    // Adding 1 makes mask 255 multiply by 256, which keeps the colour exactly, while mask 0 still
    // gives 0 for any byte.
    const std::vector<uint8_t> expected = {0,
                                           0,
                                           0,
                                           0, // mask 0: clear black
                                           (129 * 200) >> 8,
                                           (129 * 100) >> 8,
                                           (129 * 50) >> 8,
                                           128, // mask 128
                                           200,
                                           100,
                                           50,
                                           255}; // mask 255: colour kept
    EXPECT_EQ(picture.getTexture()->pixels(), expected);
}

TEST_F(TextureTest, AMaskOfAnotherSizeIsRefused) {
    std::string colour = path("colour.png"), mask = path("small.png"), good = path("good.png");
    ASSERT_TRUE(goo_test::writeRgbPng(colour, 4, 4, std::vector<uint8_t>(48, 90)));
    ASSERT_TRUE(goo_test::writeGreyPng(mask, 2, 2, std::vector<uint8_t>(4, 255)));
    ASSERT_TRUE(goo_test::writeGreyPng(good, 4, 4, std::vector<uint8_t>(16, 255)));
    KGraphicHost picture;
    // A good load first, so that there is a texture to lose when the next two are refused.
    ASSERT_TRUE(picture.loadPictureWithMask(colour.c_str(), good.c_str(), true, false, 0, nullptr));
    eng::Texture* before = picture.getTexture();
    EXPECT_FALSE(picture.loadPictureWithMask(colour.c_str(), mask.c_str(), true, false, 0, nullptr));
    EXPECT_EQ(picture.getTexture(), before);
    EXPECT_FALSE(
        picture.loadPictureWithMask(colour.c_str(), path("none.png").c_str(), true, false, 0, nullptr));
    EXPECT_EQ(picture.getTexture(), before);
}

TEST_F(TextureTest, AnArrayIsCopiedAndPollingRemakesTheTextureWithoutLeaking) {
    KGraphicHost picture;
    {
        // Red is in the low byte and alpha in the high one, so 0x80402010 is stored as the bytes
        // 10, 20, 40, 80. The colour is not multiplied by the alpha on this path.
        std::vector<unsigned int> pixels = {0x80402010u, 0xFF0000FFu};
        ASSERT_TRUE(picture.makePictureFromArray(pixels.data(), 2, 1, true, true, false, nullptr));
        pixels.assign(2, 0); // the caller's pixels change and then go
    }
    EXPECT_EQ(picture.getTexture()->pixels(),
              (std::vector<uint8_t>{0x10, 0x20, 0x40, 0x80, 0xFF, 0, 0, 0xFF}));

    eng::Texture* old = picture.getTexture();
    // Holding a reference keeps the old texture alive, so its count can be read after polling and
    // the new texture cannot turn up at the same address.
    old->retain();
    // Polling builds a new texture from the picture's own copy, since the caller's array no longer
    // exists.
    picture.pollArray();
    EXPECT_NE(picture.getTexture(), old);
    EXPECT_EQ(old->referenceCount(), 1); // only this test's reference is left
    old->release();
    EXPECT_EQ(picture.getTexture()->pixels(),
              (std::vector<uint8_t>{0x10, 0x20, 0x40, 0x80, 0xFF, 0, 0, 0xFF}));
    EXPECT_EQ(picture.getSurfaceWidth(), 2);
}

TEST_F(TextureTest, BadArraysAreRefused) {
    KGraphicHost picture;
    unsigned int pixel = 0xFFFFFFFFu;
    EXPECT_FALSE(picture.makePictureFromArray(nullptr, 1, 1, true, true, false, nullptr));
    EXPECT_FALSE(picture.makePictureFromArray(&pixel, 0, 1, true, true, false, nullptr));
    EXPECT_FALSE(picture.makePictureFromArray(&pixel, 1, -3, true, true, false, nullptr));
    EXPECT_EQ(picture.getTexture(), nullptr);
    // With no array accepted there is nothing to rebuild, and polling must leave the picture
    // empty.
    picture.pollArray();
    EXPECT_EQ(picture.getTexture(), nullptr);
}

// Pictures with alpha are premultiplied once, by the cache, and the
// renderer's blend takes them as premultiplied: a half-transparent red over
// blue shows as red + blue * (1 - alpha).
TEST_F(TextureTest, StraightAlphaFilesArePremultipliedOnceAndBlendAsSuch) {
    std::string file = path("half.png");
    ASSERT_TRUE(goo_test::writeRgbaPng(file, 1, 1, {255, 0, 0, 128}));
    KGraphicHost picture;
    ASSERT_TRUE(picture.loadPicture(file.c_str(), true, true, false, 0, nullptr));
    // (129 * 255) >> 8 = 128; a second multiplication would leave 64.
    EXPECT_EQ(picture.getTexture()->pixels(), (std::vector<uint8_t>{128, 0, 0, 128}));

    window.beginFrame();
    // The opaque blue goes first, as the red has to blend over something already drawn.
    picture.drawRect(0, 0, 32, 32, 0, 0, 1, 1);
    picture.stretchAlphaRect(0, 0, 1, 1, 0, 0, 32, 32, 1, 0, false, false, 0, 0);
    window.render();
    goo_test::DrawingTestWindow::Rgba p = window.pixel(16, 16);
    // The source red is added as it is, 128. The blue keeps 255 * (1 - 128 / 255) = 127.
    // Multiplying by alpha again while blending would show a red near 64.
    EXPECT_NEAR(p.r, 128, 1);
    EXPECT_EQ(p.g, 0);
    EXPECT_NEAR(p.b, 127, 1);
}

} // namespace
