#include "DrawingTestWindow.h"
#include "Image.h"
#include "KGraphicHost.h"
#include "TestPaths.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;
constexpr int kSide = 32;

// A 32x32 straight-alpha picture: an orange disc on clear ground with a
// white arrow pointing up, so that turns and flips show.
std::vector<uint8_t> arrowPicture() {
    std::vector<uint8_t> rgba(kSide * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &rgba[size_t(y * kSide + x) * 4];
            float dx = x + 0.5f - kSide / 2.0f, dy = y + 0.5f - kSide / 2.0f;
            if (dx * dx + dy * dy > 15.0f * 15.0f) {
                continue;
            }
            bool arrow = (y >= 5 && y < 16 && std::fabs(dx) < (y - 4) * 0.8f) ||
                         (y >= 16 && y < 27 && std::fabs(dx) < 3);
            p[0] = 255;
            p[1] = arrow ? 255 : uint8_t(140 - y * 2);
            p[2] = arrow ? 255 : 0;
            p[3] = 255;
        }
    }
    return rgba;
}

class SceneTest : public ::testing::Test {
protected:
    SceneTest() : window(kWidth, kHeight), folder(goo_test::makeTempDir("kgraphic_scene")) {}
    ~SceneTest() override { goo_test::removeTree(folder); }

    goo_test::DrawingTestWindow window;
    std::string folder;
};

// Draws the test scene and writes it as kgraphic_scene.png in the test
// temporary folder, to be looked at; the pixels that matter are checked here.
TEST_F(SceneTest, RotatedScaledTintedAdditiveAndClippedBlits) {
    std::string file = folder + "/arrow.png";
    ASSERT_TRUE(goo_test::writeRgbaPng(file, kSide, kSide, arrowPicture()));
    KGraphicHost arrow;
    ASSERT_TRUE(arrow.loadPicture(file.c_str(), true, true, false, 0, nullptr));

    window.beginFrame();
    arrow.drawRect(0, 0, kWidth, kHeight, 0.1f, 0.1f, 0.3f, 1);
    for (int x = 0; x <= kWidth; x += 50) {
        arrow.drawLine(float(x), 0, float(x), kHeight, 0.4f, 0.4f, 0.6f, 1);
    }
    arrow.blitAlphaRect(0, 0, kSide, kSide, 10, 10, false, false);                      // plain
    arrow.blitAlphaRectFx(0, 0, kSide, kSide, 60, 10, 90, 1, 1, false, false, 0, 0);    // a quarter turn left
    arrow.blitAlphaRectFx(0, 0, kSide, kSide, 110, 10, 0, 0.5f, 1, false, false, 0, 0); // half size
    arrow.blitAlphaRectFxFScale2(0, 0, kSide, kSide, 150, 10, 0, 1.4f, 0.7f, 1, false, true, 0,
                                 0); // squashed, flipped
    arrow.setBlitColor(0.3f, 1, 0.4f, 1);
    arrow.blitAlphaRect(0, 0, kSide, kSide, 10, 70, false, false); // tinted
    arrow.setBlitColor(1, 1, 1, 1);
    arrow.blitAlphaRectFx(0, 0, kSide, kSide, 10, 110, 0, 1, 0.4f, false, false, 0, 0); // faint
    arrow.setAlphaMode(0);
    arrow.blitAlphaRect(0, 0, kSide, kSide, 55, 75, false, false); // additive, overlapping
    arrow.blitAlphaRect(0, 0, kSide, kSide, 70, 75, false, false);
    arrow.blitAlphaRect(0, 0, kSide, kSide, 62, 90, false, false);
    arrow.setAlphaMode(1);
    window.window().setClipRect(true, 130, 80, 180, 130);
    arrow.blitAlphaRectFx(0, 0, kSide, kSide, 139, 89, 30, 3, 1, false, false, 0, 0); // clipped
    window.window().setClipRect(false, 0, 0, 0, 0);
    arrow.drawRect(120, 135, 190, 140, 1, 1, 0, 1);
    window.render();

    std::string shot = ::testing::TempDir() + "kgraphic_scene.png";
    ASSERT_TRUE(eng::writePng(shot, kWidth, kHeight, window.rasteriser().pixels()));
    std::printf("scene written to %s\n", shot.c_str());

    using Rgba = goo_test::DrawingTestWindow::Rgba;
    auto expectPixel = [&](int x, int y, Rgba want, const char* what) {
        Rgba p = window.pixel(x, y);
        EXPECT_NEAR(p.r, want.r, 2) << what;
        EXPECT_NEAR(p.g, want.g, 2) << what;
        EXPECT_NEAR(p.b, want.b, 2) << what;
    };
    const Rgba background{26, 26, 77, 255}, white{255, 255, 255, 255};
    expectPixel(2, 2, background, "background");
    expectPixel(11, 11, background, "clear corner of the plain blit");
    expectPixel(26, 20, white, "arrow tip of the plain blit");
    // Turned a quarter left, the arrow points left: its wide head is left of
    // the centre (76, 26), the orange of the picture's right side above it.
    expectPixel(72, 22, white, "head of the turned arrow");
    expectPixel(76, 14, {255, 108, 0, 255}, "above the turned arrow's centre");
    // Tinted white is the tint.
    expectPixel(26, 88, {77, 255, 102, 255}, "tinted arrow");
    // Where two additive blits overlap the orange adds up past either.
    Rgba single = window.pixel(58, 97), both = window.pixel(72, 97);
    EXPECT_GT(both.g, single.g);
    // The clip hides the zoomed picture outside its rectangle.
    expectPixel(155, 77, background, "above the clip");
    expectPixel(128, 105, background, "left of the clip");
    Rgba inside = window.pixel(155, 105);
    EXPECT_EQ(inside.r, 255) << "inside the clip";
    // Drawing after the clip is switched off is not clipped.
    expectPixel(150, 137, {255, 255, 0, 255}, "after the clip");
}

} // namespace
