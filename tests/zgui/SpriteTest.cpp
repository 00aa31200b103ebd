/*
 * Draws sprites into a recorded frame and checks the resulting triangles: where they land on
 * screen, which part of a picture they use and their colours. The fixture writes the pictures and
 * their image map file, loads them, sets up the world-to-screen mapping and begins a frame. Tests
 * then draw and read the pending commands, which pile up during a test, so the newest is at the
 * back.
 */
#include "Sprite.h"
#include "AnimationDef.h"
#include "GameFolders.h"
#include "ImageMap.h"
#include "ImageMaps.h"
#include "SpriteToScreen.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kScreen = 200;

// Bounds in screen pixels, with the smallest horizontal texture coordinate, which identifies the
// cell that was drawn.
struct Box {
    float left, top, right, bottom, minU;
};

// Pictures of a fresh content folder, and a world of 100 x 100 units shown on
// the 200 x 200 screen (2 pixels a unit).
class SpriteTest : public ::testing::Test {
protected:
    // The order counts: pictures and imagemaps.xml have to be on disk before the maps are marked
    // as needed and loaded, and the frame must have begun before a test draws.
    SpriteTest() : folders(kScreen, kScreen) {
        writePicture("ball", 32, 16);
        writePicture("eye", 64, 64);
        writePicture("eyem1", 64, 32);
        writePicture("eyem2", 64, 16);
        // The mips' cells sit at different places in their pictures, so a
        // command's texture coordinates tell which one was drawn.
        folders.writeContent(
            "host_assets/graphics/imagemaps.xml",
            R"(<imagemaps>)"
            R"(<imagemap name="ball" filename="ball" width="32" height="16">)"
            R"(<cellgrid width="16" height="16"/></imagemap>)"
            R"(<imagemap name="eye" filename="eye" width="64" height="64"><fullimagecell/></imagemap>)"
            R"(<imagemap name="eyem1" filename="eyem1" width="64" height="32">)"
            R"(<cell x1="32" y1="0" x2="64" y2="32"/></imagemap>)"
            R"(<imagemap name="eyem2" filename="eyem2" width="64" height="16">)"
            R"(<cell x1="48" y1="0" x2="64" y2="16"/></imagemap>)"
            R"(</imagemaps>)");
        ZGUI::ImageMaps::instance()->setAllNeeded(ZGUI::ImageMap::kFullyNeeded);
        ZGUI::ImageMaps::instance()->loadUnloadNeeded();
        screen.set(0, 0, 100, 100, 0, 0, kScreen, kScreen);
        folders.drawing().beginFrame();
    }

    // A white picture in the graphics folder.
    void writePicture(const std::string& name, int w, int h) {
        // The file is written directly to disk, so its folder has to be made first.
        const std::string path = folders.content() + "host_assets/graphics/" + name + ".png";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(goo_test::writeRgbPng(path, w, h, std::vector<uint8_t>(size_t(w * h * 3), 255)));
    }

    std::vector<const eng::RenderCommand*> commands() { return folders.drawing().pendingTriangles(); }

    Box box(const eng::RenderCommand& command) {
        // Starts inside out, so the first vertex replaces every bound. In the loop the right-hand
        // side is worked out from the old box before it is assigned.
        Box b{1e9f, 1e9f, -1e9f, -1e9f, 1e9f};
        for (size_t i = 0; i < command.vertices.size(); ++i) {
            goo_test::WindowPoint p = goo_test::windowPoint(command, i, float(kScreen));
            b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y),
                 std::min(b.minU, command.vertices[i].u)};
        }
        return b;
    }

    void expectBox(const eng::RenderCommand& command, float left, float top, float right, float bottom,
                   const std::string& what) {
        Box b = box(command);
        EXPECT_NEAR(b.left, left, 1e-3) << what;
        EXPECT_NEAR(b.top, top, 1e-3) << what;
        EXPECT_NEAR(b.right, right, 1e-3) << what;
        EXPECT_NEAR(b.bottom, bottom, 1e-3) << what;
    }

    goo_test::GameFolders folders;
    SpriteToScreen screen;
};

// Cells of "ball" are 16 pixels. Width 10 is 20 screen pixels about (100, 50), so 90 to 110. Scale
// 0.5 takes over from the width: 16 x 0.5 = 8 units, or 16 pixels, so 92 to 108. Without floats
// the corner is rounded: 100.6 - 8 = 92.6 becomes 93, and 42.6 becomes 43.
TEST_F(SpriteTest, TheWidthOrTheDrawScaleSizesTheCellAboutItsCentre) {
    ZGUI::Sprite sprite;
    sprite.setImageMap(ZGUI::ImageMaps::get("ball"));
    sprite.setCell(1);
    sprite.setPos(ZGUI::Vector2d(50, 25));
    sprite.setWidth(10); // 20 pixels
    sprite.draw(&screen);
    sprite.setScaleDraw(0.5); // one screen pixel per picture pixel: 16 pixels
    sprite.draw(&screen);
    sprite.setDrawUsingFloat(false);
    sprite.setPos(ZGUI::Vector2d(50.3, 25.3)); // centre (100.6, 50.6); its top left rounds to (93, 43)
    sprite.draw(&screen);
    auto drawn = commands();
    ASSERT_EQ(drawn.size(), 3u);
    expectBox(*drawn[0], 90, 40, 110, 60, "by width");
    expectBox(*drawn[1], 92, 42, 108, 58, "by draw scale");
    expectBox(*drawn[2], 93, 43, 109, 59, "rounded");
    EXPECT_FLOAT_EQ(box(*drawn[0]).minU, 0.5f); // cell 1 is the right half
}

// The shadow's offset is in screen pixels, not world units: the sprite's left edge at 92 moves by
// 3 to 95 and its top by 4 to 96. The blit colour does not tint the shadow, whose red stays 0. A
// green of 0.5 gives 127, as 127.5 is cut and not rounded.
TEST_F(SpriteTest, TheShadowComesFirstInTranslucentBlack) {
    ZGUI::Sprite sprite;
    sprite.setImageMap(ZGUI::ImageMaps::get("ball"));
    sprite.setPos(ZGUI::Vector2d(50, 50));
    sprite.setScaleDraw(0.5);
    sprite.setShadow(true, 3, 4);
    sprite.setBlitColour(1, 0.5f, 0, 1);
    sprite.draw(&screen);
    auto drawn = commands();
    ASSERT_EQ(drawn.size(), 2u);
    expectBox(*drawn[0], 95, 96, 111, 112, "shadow");
    expectBox(*drawn[1], 92, 92, 108, 108, "sprite");
    const eng::Vertex& shade = drawn[0]->vertices[0];
    EXPECT_EQ(shade.r, 0);
    EXPECT_EQ(shade.a, int(255 * ZGUI::Sprite::kShadowAlpha));
    EXPECT_EQ(drawn[1]->vertices[0].r, 255);
    EXPECT_EQ(drawn[1]->vertices[0].g, 127);
    // The shared map is left white for its other users.
    ZGUI::ImageMap* ball = ZGUI::ImageMaps::get("ball");
    // Blits straight from the map, without a sprite, so a colour left over from the draw above
    // would show in the vertices.
    ball->setCell(0);
    ball->blitAlphaFxFCenter(10, 10, 0, 1, 1, false, false);
    EXPECT_EQ(commands().back()->vertices[0].g, 255);
}

// The cells are 64, 32 and 16 pixels wide. 20 units need 40 pixels, so 32 is too narrow and "eye"
// is used; 16 units need exactly 32, which is enough for "eyem1"; 5 units need 10 and take
// "eyem2". Below that the smallest picture stays in use.
TEST_F(SpriteTest, CustomMipsGiveTheSmallestPictureStillWideEnough) {
    ZGUI::Sprite sprite;
    sprite.setHasCustomMips(3);
    sprite.setImageMapCustomMip(ZGUI::ImageMaps::get("eye"), 0);
    sprite.setImageMapCustomMip(ZGUI::ImageMaps::get("eyem1"), 1);
    sprite.setImageMapCustomMip(ZGUI::ImageMaps::get("eyem2"), 2);
    sprite.setImageMapCustomMip(ZGUI::ImageMaps::get("eye"), 3); // outside the count: ignored
    sprite.setPos(ZGUI::Vector2d(50, 50));
    struct Case {
        double width; // world units, 2 pixels each
        float minU;   // 0 eye, 0.5 eyem1, 0.75 eyem2
    } cases[] = {{20, 0}, {16, 0.5f}, {10, 0.5f}, {5, 0.75f}, {2, 0.75f}};
    for (const Case& c : cases) {
        sprite.setWidth(c.width);
        sprite.draw(&screen);
        Box b = box(*commands().back());
        EXPECT_FLOAT_EQ(b.minU, c.minU) << c.width;
        // The choice of picture must not change the size on screen, which follows the width alone.
        EXPECT_NEAR(b.right - b.left, c.width * 2, 1e-3) << c.width;
    }
}

// While an animation plays, its frame supplies the map, the cell and the flips; once it is
// removed, the sprite's own come back and the frame's flip does not linger. The sprite is given
// the address of def, which is declared first and so outlives it.
TEST_F(SpriteTest, AnAnimationsFrameIsShownInsteadOfTheSpritesCell) {
    ZGUI::AnimationDef def("roll", true);
    ZGUI::AnimationDef::Frame frame;
    frame.imageMap = ZGUI::ImageMaps::get("ball");
    frame.cell = 1;
    frame.flipY = true;
    def.addFrame(frame);
    ZGUI::Sprite sprite;
    sprite.setImageMap(ZGUI::ImageMaps::get("eye"));
    sprite.setCell(0);
    ZGUI::ImageMap* map;
    int cell;
    bool flipX, flipY;
    sprite.playAnimation(&def, nullptr);
    sprite.getImageMapAndCell(map, cell, flipX, flipY);
    EXPECT_EQ(map, ZGUI::ImageMaps::get("ball"));
    EXPECT_EQ(cell, 1);
    EXPECT_FALSE(flipX);
    EXPECT_TRUE(flipY);
    sprite.removeCurrentAnimation();
    sprite.getImageMapAndCell(map, cell, flipX, flipY);
    EXPECT_EQ(map, ZGUI::ImageMaps::get("eye"));
    EXPECT_EQ(cell, 0);
    EXPECT_FALSE(flipY);
}

// A missing map and a cell out of range both add no command at all; "ball" has just the cells 0
// and 1.
TEST_F(SpriteTest, NothingIsDrawnWithoutAPicture) {
    ZGUI::Sprite sprite;
    sprite.draw(&screen);
    sprite.setImageMap(ZGUI::ImageMaps::get("ball"));
    sprite.setCell(7); // no such cell
    sprite.draw(&screen);
    EXPECT_TRUE(commands().empty());
}

} // namespace
