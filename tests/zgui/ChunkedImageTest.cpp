/*
 * Checks pictures assembled from chunks, the window that shows them, and caption blocks, all read
 * from a temporary graphics folder. Each test writes the description it needs, loads it, and
 * compares what was drawn through the screen rectangles of the queued quads. The frame is begun
 * once per test, so the quads of several blits add up in call order.
 */
#include "ChunkedImage.h"
#include "ChunkedImageWindow.h"
#include "GameFolders.h"
#include "Options.h"
#include "TestPictures.h"
#include "TextOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kScreen = 200;

// Left, top, right and bottom edge in window pixels.
struct Extent {
    float x1, y1, x2, y2;
};

// A content folder with two 64 x 32 pictures in the graphics folder.
class ChunkedImageTest : public ::testing::Test {
protected:
    ChunkedImageTest() : folders(kScreen, kScreen) {
        graphics = folders.content() + "host_assets/graphics/";
        // Comes before the pictures, which are written straight into this folder.
        folders.writeContent("host_assets/graphics/.keep", "");
        for (const char* name : {"a", "b"}) {
            // Three bytes a pixel, 64 * 32 * 3 = 6144, all 200: a plain grey picture.
            EXPECT_TRUE(goo_test::writeRgbPng(graphics + name + ".png", 64, 32,
                                              std::vector<uint8_t>(64 * 32 * 3, 200)));
        }
        folders.drawing().beginFrame();
    }

    // The screen rectangle of every queued quad, in queue order.
    std::vector<Extent> drawn() {
        std::vector<Extent> out;
        for (const eng::RenderCommand* command : folders.drawing().pendingTriangles()) {
            // Starts inside out, so the first vertex replaces all four edges and the later ones
            // only widen the rectangle.
            Extent e{1e9f, 1e9f, -1e9f, -1e9f};
            for (size_t i = 0; i < command->vertices.size(); ++i) {
                const goo_test::WindowPoint p = goo_test::windowPoint(*command, i, float(kScreen));
                e = {std::min(e.x1, p.x), std::min(e.y1, p.y), std::max(e.x2, p.x), std::max(e.y2, p.y)};
            }
            out.push_back(e);
        }
        return out;
    }

    goo_test::GameFolders folders;
    std::string graphics;
};

TEST_F(ChunkedImageTest, ChunksLackingANumberOrWithAnUnsafeFileAreLeftOut) {
    // Two of the four chunks must go: the second lacks dy, and the third sits under a file name
    // that climbs out of the folder. What stays is "a" at dx 0 and "b" at dx 64, side by side
    // across the 128 pixels.
    goo_test::writeFile(graphics + "two.xml", R"(<chunkedimage width="128" height="32">
        <file name="a"><chunk x1="0" y1="0" x2="64" y2="32" dx="0" dy="0"/>
                       <chunk x1="0" y1="0" x2="64" y2="32" dx="10"/></file>
        <file name="../a"><chunk x1="0" y1="0" x2="64" y2="32" dx="0" dy="0"/></file>
        <file name="b"><chunk x1="0" y1="0" x2="64" y2="32" dx="64" dy="0"/></file>
    </chunkedimage>)");
    ZGUI::ChunkedImage image;
    ASSERT_TRUE(image.loadXML(graphics, "two.xml"));
    EXPECT_EQ(image.getWidth(), 128);
    EXPECT_EQ(image.getHeight(), 32);
    EXPECT_EQ(image.getNumChunks(), 2);

    // The second chunk starts beyond the logical screen and the first one ends left of it.
    const int screenWidth = Options::instance()->getWidth();
    // The first chunk shows its left 20 pixels; the second would start at screenWidth + 44 and is
    // skipped.
    image.blitAlphaRectFx(screenWidth - 20, 10, 1);
    // Here the chunks cover -100 to -36 and -36 to 28, so only the second is queued. One quad from
    // each blit makes the two expected.
    image.blitAlphaRectFx(-100, 10, 1);
    const std::vector<Extent> quads = drawn();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(quads[0].x1, screenWidth - 20, 1e-3);
    EXPECT_NEAR(quads[1].x1, -36, 1e-3);
}

TEST_F(ChunkedImageTest, AMissingOrSizelessDescriptionLoadsNothing) {
    goo_test::writeFile(graphics + "nosize.xml",
                        R"(<chunkedimage width="10"><file name="a"/></chunkedimage>)");
    // One description without a height, one that does not exist, and one name with a parent step.
    // Each gets a fresh image, so the zeros checked below cannot come from an earlier load.
    for (const char* name : {"nosize.xml", "absent.xml", "../nosize.xml"}) {
        ZGUI::ChunkedImage image;
        EXPECT_FALSE(image.loadXML(graphics, name)) << name;
        EXPECT_EQ(image.getNumChunks(), 0) << name;
        EXPECT_EQ(image.getWidth(), 0) << name;
    }
}

TEST_F(ChunkedImageTest, AStretchedPictureScalesEveryChunkInProportionEvenDownwards) {
    ZGUI::ChunkedImage image;
    ASSERT_TRUE(image.loadNonChunked(graphics, "a"));
    EXPECT_EQ(image.getWidth(), 64);
    EXPECT_EQ(image.getHeight(), 32);
    image.blitAlphaRectSize(10, 20, 16, 8, 1); // a quarter of the size: a whole-number ratio would be 0
    const std::vector<Extent> quads = drawn();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].x1, 10, 1e-3);
    EXPECT_NEAR(quads[0].y1, 20, 1e-3);
    // The far corner is the position plus the requested size: 10 + 16 = 26 and 20 + 8 = 28.
    EXPECT_NEAR(quads[0].x2, 26, 1e-3);
    EXPECT_NEAR(quads[0].y2, 28, 1e-3);
    EXPECT_FALSE(ZGUI::ChunkedImage().loadNonChunked(graphics, "missing"));
}

TEST_F(ChunkedImageTest, TheWindowTakesThePictureSizeAndDrawsItStretchedOnRequest) {
    ZGUI::ChunkedImageWindow window;
    window.setNonChunkedName(graphics, "b");
    ASSERT_TRUE(window.loadChunkedImage());
    EXPECT_EQ(window.getPixWidth(), 64);
    EXPECT_EQ(window.getPixHeight(), 32);
    // Twice the 64 x 32 of the picture, so the drawn width of 128 can only come from the stretch.
    window.setStretchSize(128, 64);
    window.update();
    window.draw();
    const std::vector<Extent> quads = drawn();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].x2 - quads[0].x1, 128, 1e-3);
    // Naming another picture already drops the loaded one, before any new load is tried; the
    // failed load then reports false.
    window.setChunkedImageName(graphics, "absent.xml");
    EXPECT_EQ(window.getChunkedImage(), nullptr);
    EXPECT_FALSE(window.loadChunkedImage());
}

TEST_F(ChunkedImageTest, CaptionBlocksAreReadFromTheGraphicsFolder) {
    // The second block has no attributes at all. It still counts as a block, and its missing width
    // reads as 0.
    goo_test::writeFile(graphics + "caption.xml",
                        R"(<textoverlay><block x="5" y="6" width="70" text="Hello"/><block/></textoverlay>)");
    ZGUI::TextOverlay overlay("caption.xml");
    ASSERT_EQ(overlay.getNumBlocks(), 2);
    EXPECT_EQ(overlay.getBlock(0).x, 5);
    EXPECT_EQ(overlay.getBlock(0).text, "Hello");
    EXPECT_EQ(overlay.getBlock(1).width, 0);
    EXPECT_EQ(ZGUI::TextOverlay("../caption.xml").getNumBlocks(), 0);
}

} // namespace
