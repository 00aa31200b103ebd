/*
 * Tests the picture registry, its cell tables and the drawing forms of a map against real files in
 * a fresh content folder. A test writes imagemaps.xml and pictures, and the first lookup then
 * reads them, so the order matters. Drawing is checked mostly without pixels: blits queue render
 * commands in the frame the fixture has begun, and the helpers turn the vertices of the last one
 * back into source pixels and window positions. The JPEG mask test renders and reads pixels
 * instead, because a mask shows only there.
 */
#include "ImageMaps.h"
#include "CellPair.h"
#include "GameFolders.h"
#include "ImageMap.h"
#include "Options.h"
#include "TestPictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kScreen = 200;

// A source pixel of a picture and where a queued vertex put it, in window pixels.
struct Mapped {
    // Fractions are kept, and a source position may lie outside the picture, as with the -1 and 6
    // that drawTile() gives for a picture 5 wide.
    float sx, sy, x, y;
};

// Two pairs of corners, source then destination, not positions with sizes. The far corner is
// exclusive: a full 64 x 32 cell is 0,0-64,32.
struct Rect {
    int sx1, sy1, sx2, sy2, dx1, dy1, dx2, dy2;
    bool operator==(const Rect& o) const {
        return sx1 == o.sx1 && sy1 == o.sy1 && sx2 == o.sx2 && sy2 == o.sy2 && dx1 == o.dx1 && dy1 == o.dy1 &&
               dx2 == o.dx2 && dy2 == o.dy2;
    }
};

// Lets gtest print a failed comparison as coordinates instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "src " << r.sx1 << "," << r.sy1 << "-" << r.sx2 << "," << r.sy2 << " dst " << r.dx1 << ","
               << r.dy1 << "-" << r.dx2 << "," << r.dy2;
}

// The registry over a fresh content folder: tests write imagemaps.xml and pictures first.
class ImageMapsTest : public ::testing::Test {
protected:
    // The frame is begun here so that a test can queue blits straight away. The window must be
    // kScreen wide and high, since lastMapping() converts positions with the same number.
    ImageMapsTest() : folders(kScreen, kScreen) { folders.drawing().beginFrame(); }

    std::string graphics() const { return folders.content() + "host_assets/graphics/"; }
    void writeMaps(const std::string& body) {
        goo_test::writeFile(graphics() + "imagemaps.xml", "<imagemaps>" + body + "</imagemaps>");
    }
    // A white RGB picture.
    void writePicture(const std::string& path, int w, int h) {
        // The picture may go into a subfolder such as newgraphics/, which has to exist before the
        // file is written.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // Three bytes of 255 for each pixel. A failed ASSERT leaves only this helper; the calling
        // test goes on.
        ASSERT_TRUE(goo_test::writeRgbPng(path, w, h, std::vector<uint8_t>(size_t(w * h * 3), 255)));
    }
    void writeJpeg(const std::string& path, int w, int h) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // 24 bits with no alpha channel, so any transparency seen later has to come from a mask
        // file.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
        // An EXPECT does not return, so the surface is freed even when saving fails.
        EXPECT_EQ(IMG_SaveJPG(surface, path.c_str(), 95), 0);
        SDL_FreeSurface(surface);
    }

    // A loaded map of a w x h picture with one full cell, selected.
    ZGUI::ImageMap* loadedMap(int w, int h) {
        // The picture and the XML declare the same size. Cells are laid out from the declared
        // size, so a mismatch would shift the source pixels the tests expect.
        writePicture(graphics() + "pic.png", w, h);
        writeMaps(R"(<imagemap name="pic" filename="pic" width=")" + std::to_string(w) + R"(" height=")" +
                  std::to_string(h) + R"("><fullimagecell/></imagemap>)");
        ZGUI::ImageMap* map = ZGUI::ImageMaps::get("pic");
        // The need has to be raised before loadNeeded(), which loads according to it.
        map->setNeeded(ZGUI::ImageMap::kFullyNeeded);
        map->loadNeeded();
        map->setCell(0);
        return map;
    }

    // For cells that are at least partly visible, as it expects getCoords() to return true. The
    // corners start at zero so that a failure never prints uninitialised values.
    static Rect coords(ZGUI::ImageMap* map, int x, int y) {
        Rect r{};
        EXPECT_TRUE(map->getCoords(x, y, r.sx1, r.sy1, r.sx2, r.sy2, r.dx1, r.dy1, r.dx2, r.dy2));
        return r;
    }

    // Each entry is a whole render command, so this counts queued commands. Tests compare it
    // before and after a call that should draw nothing.
    size_t triangleCount() { return folders.drawing().pendingTriangles().size(); }

    // Each vertex of the last queued command: its source pixel (for a picture of w x h) and place.
    std::vector<Mapped> lastMapping(float w, float h) {
        auto triangles = folders.drawing().pendingTriangles();
        std::vector<Mapped> out;
        // back() on an empty list would be undefined. The empty result also makes expectMapping()
        // fail, as no corner is found.
        if (triangles.empty()) {
            ADD_FAILURE() << "nothing queued";
            return out;
        }
        const eng::RenderCommand& command = *triangles.back();
        for (size_t i = 0; i < command.vertices.size(); ++i) {
            goo_test::WindowPoint p = goo_test::windowPoint(command, i, float(kScreen));
            // Texture coordinates are fractions of the picture: with w = 20, u = 0.25 is source
            // column 5.
            out.push_back({command.vertices[i].u * w, command.vertices[i].v * h, p.x, p.y});
        }
        return out;
    }

    // Every expected source corner lands where expected.
    static void expectMapping(const std::vector<Mapped>& actual, const std::vector<Mapped>& expected) {
        for (const Mapped& e : expected) {
            auto found = std::find_if(actual.begin(), actual.end(), [&](const Mapped& a) {
                return std::fabs(a.sx - e.sx) < 1e-3 && std::fabs(a.sy - e.sy) < 1e-3;
            });
            // Fatal, because found is dereferenced next.
            ASSERT_NE(found, actual.end()) << "source " << e.sx << "," << e.sy;
            EXPECT_NEAR(found->x, e.x, 1e-3) << "source " << e.sx << "," << e.sy;
            EXPECT_NEAR(found->y, e.y, 1e-3) << "source " << e.sx << "," << e.sy;
        }
    }

    // gtest builds a new fixture for each test, so each one gets its own folder and drawing.
    goo_test::GameFolders folders;
};

// Cells are numbered row by row. In "grid", 256 / 64 gives 4 columns and 128 / 64 gives 2 rows, so
// cell 5 is column 1 of row 1, at 64,64.
TEST_F(ImageMapsTest, GridsAndCellsNumberedInDocumentOrder) {
    // A padded cell has one pixel of border on every side: 30 + 2 = 32, so 64 x 64 holds 2 x 2
    // cells, the first at 1,1 and the last at 33,33. In "mixed" the grid gives cells 0 and 1, the
    // named cell is 2 and the full picture 3; the cell without y2, the grid without a width and
    // the unknown element add nothing.
    writeMaps(R"(
        <imagemap name="grid" filename="g" width="256" height="128"><cellgrid width="64" height="64"/></imagemap>
        <imagemap name="five" filename="g" width="256" height="128">
            <cellgrid width="64" height="64" number="5"/></imagemap>
        <imagemap name="padded" filename="p" width="64" height="64"><cellgridpadded width="30" height="30"/></imagemap>
        <imagemap name="mixed" filename="m" width="64" height="32">
            <cellgrid width="32" height="32"/><cell x1="1" y1="2" x2="11" y2="22" name="thing"/><fullimagecell/>
            <cell x1="1" y1="2" x2="3"/><cellgrid height="4"/><unknown/>
        </imagemap>
        <imagemap name="nosize" filename="n"><cellgrid width="8" height="8"/><cellgrid width="0" height="8"/></imagemap>
        <imagemap filename="nameless"/><imagemap name="nofile"/>)");
    // cells is the length of the whole table, probe the cell selected for the coordinate check.
    // "five" stops at its number although 8 would fit, so its last cell is column 0 of row 1.
    struct Case {
        const char* map;
        int cells, probe;
        Rect probed;
    } cases[] = {
        {"grid", 8, 5, {64, 64, 128, 128, 0, 0, 64, 64}}, {"five", 5, 4, {0, 64, 64, 128, 0, 0, 64, 64}},
        {"padded", 4, 0, {1, 1, 31, 31, 0, 0, 30, 30}},   {"padded", 4, 3, {33, 33, 63, 63, 0, 0, 30, 30}},
        {"mixed", 4, 2, {1, 2, 11, 22, 0, 0, 10, 20}},    {"mixed", 4, 3, {0, 0, 64, 32, 0, 0, 64, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.map) + " cell " + std::to_string(c.probe));
        ZGUI::ImageMap* map = ZGUI::ImageMaps::get(c.map);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getNumCells(), c.cells);
        map->setCell(c.probe);
        // Blitting at 0,0 with no clip makes the destination corner equal to the cell's size.
        EXPECT_EQ(coords(map, 0, 0), c.probed);
        // Sizes come from the cell table: no picture is loaded.
        EXPECT_FALSE(map->isImageLoaded());
        EXPECT_EQ(map->getCellWidth(), c.probed.sx2 - c.probed.sx1);
    }
    // Without a declared size there is no area for the grid to divide, and a cell width of 0 must
    // not be divided by.
    EXPECT_EQ(ZGUI::ImageMaps::get("nosize")->getNumCells(), 0);
    EXPECT_EQ(ZGUI::ImageMaps::get("nameless"), nullptr);
    EXPECT_EQ(ZGUI::ImageMaps::get("nofile"), nullptr);
    // A named cell is found by its own name, without naming its map. Its index counts the two grid
    // cells before it.
    ZGUI::CellPair* pair = ZGUI::ImageMaps::getPair("thing");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->getImageMap(), ZGUI::ImageMaps::get("mixed"));
    EXPECT_EQ(pair->getCell(), 2);
    EXPECT_EQ(ZGUI::ImageMaps::getPair("other"), nullptr);
}

// The first grid would need 4 * 10^18 cells, far more than an int can count. In the second, one
// cell is larger than the map, and adding anything to its size would overflow an int.
TEST_F(ImageMapsTest, AHugeGridFromABrokenFileAddsNothing) {
    writeMaps(R"(<imagemap name="big" filename="b" width="2000000000" height="2000000000">
        <cellgrid width="1" height="1"/><cellgrid width="2147483647" height="2147483647"/></imagemap>)");
    EXPECT_EQ(ZGUI::ImageMaps::get("big")->getNumCells(), 0);
}

TEST_F(ImageMapsTest, MissingOrBrokenFileLeavesAnEmptyRegistry) {
    EXPECT_EQ(ZGUI::ImageMaps::get("pic"), nullptr);
    // The registry made by the first lookup has already dealt with the missing file. It must be
    // dropped for the next lookup to read the broken one.
    ZGUI::ImageMaps::deleteInstance();
    goo_test::writeFile(graphics() + "imagemaps.xml", "<imagemaps><imagemap name=");
    EXPECT_EQ(ZGUI::ImageMaps::get("pic"), nullptr);
}

TEST_F(ImageMapsTest, ClippedBlitStartsInsideTheCell) {
    ZGUI::ImageMap* map = loadedMap(20, 10);
    map->setClip(true, 15, 0, 100, 100);
    // The cell would cover columns 10 to 30. The clip starts at 15, so 5 columns go from both the
    // source and the destination, and the scale stays 1.
    EXPECT_EQ(coords(map, 10, 0), (Rect{5, 0, 20, 10, 15, 0, 30, 10}));
    map->blitAlphaRect(10, 0, false, false);
    expectMapping(lastMapping(20, 10), {{5, 0, 15, 0}, {20, 0, 30, 0}, {5, 10, 15, 10}, {20, 10, 30, 10}});

    // Right and bottom edges clip the far side; the position stays.
    map->setClip(true, 0, 0, 25, 14);
    // Unclipped, the cell would reach 30,18. The clip ends at 25,14, which leaves 15 columns and 6
    // rows.
    EXPECT_EQ(coords(map, 10, 8), (Rect{0, 0, 15, 6, 10, 8, 25, 14}));
    // Wholly outside: nothing.
    map->setClip(true, 50, 50, 60, 60);
    // The blit above is still queued, so the count is compared with this value and not with zero.
    const size_t before = triangleCount();
    map->blitAlphaRectFx(10, 0, 0, 1, 1, false, false);
    EXPECT_EQ(triangleCount(), before);
}

// The clip shortens the source, and what is left is centred where the middle of the whole cell
// would be, not at the clip's edge.
TEST_F(ImageMapsTest, CentredClippedBlitKeepsTheWholeCellsCentre) {
    ZGUI::ImageMap* map = loadedMap(20, 10);
    map->setClip(true, 15, 0, 100, 100);
    // 15 of 20 columns left: drawn from 10 + 10 - 7.5 = 12.5, truncated to 12.
    map->blitAlphaRectFxMip(10, 0, 0, 1, 1, false, false);
    expectMapping(lastMapping(20, 10), {{5, 0, 12, 0}, {20, 10, 27, 10}});
    map->blitAlphaRectFxFMip(10.25f, 0, 0, 1, 1, false, false);
    // The float form does not truncate: 10.25 + 10 - 7.5 = 12.75. The source still starts at a
    // whole column, 5.
    expectMapping(lastMapping(20, 10), {{5, 0, 12.75f, 0}, {20, 10, 27.75f, 10}});
}

TEST_F(ImageMapsTest, UnclippedBlitForms) {
    // Odd sizes make half-pixel differences between the forms visible.
    ZGUI::ImageMap* map = loadedMap(5, 3);
    map->setClip(true, 100, 100, 101, 101); // ignored by every form below
    // The four numbers are the two destination corners, not a position and a size.
    map->stretchAlphaRect(10, 20, 30, 50, 0, 1, false, false);
    expectMapping(lastMapping(5, 3), {{0, 0, 10, 20}, {5, 3, 30, 50}});
    // An odd size: the centre is the middle pixel's centre.
    map->blitAlphaFxFCenter(50, 60, 0, 1, 1, false, false);
    // 50 - 2.5 = 47.5 and 60 - 1.5 = 58.5.
    expectMapping(lastMapping(5, 3), {{0, 0, 47.5f, 58.5f}, {5, 3, 52.5f, 61.5f}});
    // Odd sizes zoom about a point half a pixel right of and below the middle.
    map->blitAlphaFxFCenterStretch(50, 60, 0, 2, 1, 1, false, false);
    // The zoom point is x = 50.5. The left edge at 47.5 is 3 away and doubles to 6, giving 44.5;
    // the right edge at 52.5 is 2 away and doubles to 4, giving 54.5. The height is not scaled and
    // stays as above.
    expectMapping(lastMapping(5, 3), {{0, 0, 44.5f, 58.5f}, {5, 3, 54.5f, 61.5f}});
    // With the centre at 0,0 of the cell, the given position is its top left corner.
    map->blitAlphaFxFCustomCenterStretch(50, 60, 0, 0, 0, 1, 1, 1, false, false);
    expectMapping(lastMapping(5, 3), {{0, 0, 50, 60}, {5, 3, 55, 63}});
    map->drawTile(50, 60, 0, 1, 1, false, false, true);
    // The tile is drawn with one extra pixel around the cell: 7 x 5 pixels, still centred on
    // 50,60.
    expectMapping(lastMapping(5, 3), {{-1, -1, 46.5f, 57.5f}, {6, 4, 53.5f, 62.5f}});
    // The corners go round from the top left: top right, bottom right, bottom left.
    map->blitAlphaQuad(0, 0, 10, 0, 10, 10, 0, 10);
    expectMapping(lastMapping(5, 3), {{0, 0, 0, 0}, {5, 0, 10, 0}, {5, 3, 10, 10}, {0, 3, 0, 10}});
    // Type 1: the cell's top right at the top left, a quarter turn.
    map->blitTile(0, 0, 10, 10, 1);
    expectMapping(lastMapping(5, 3), {{5, 0, 0, 0}, {5, 3, 10, 0}, {0, 3, 10, 10}, {0, 0, 0, 10}});
    map->drawTiled(0, 0, 40, 30, 2, 3);
    // Two by three repeats in one quad: the source runs to 5 * 2 = 10 and 3 * 3 = 9, beyond the
    // picture's own edge.
    expectMapping(lastMapping(5, 3), {{0, 0, 0, 0}, {10, 0, 40, 0}, {10, 9, 40, 30}, {0, 9, 0, 30}});
    const size_t before = triangleCount();
    // A type that is too high or negative queues nothing, rather than being drawn with some
    // default turn.
    map->blitTile(0, 0, 10, 10, 8);
    map->blitTile(0, 0, 10, 10, -1);
    EXPECT_EQ(triangleCount(), before);
}

TEST_F(ImageMapsTest, CellOutsideTheTableDrawsNothing) {
    ZGUI::ImageMap* map = loadedMap(20, 10);
    // The table has one cell, so -1 and 1 are the nearest indexes on either side of it. setCell()
    // accepts them; the drawing forms and size getters have to cope.
    for (int cell : {-1, 1, 1000}) {
        map->setCell(cell);
        map->blitAlphaRect(0, 0, false, false);
        map->blitAlphaRectFxMip(0, 0, 0, 1, 1, false, false);
        map->stretchAlphaRect(0, 0, 10, 10, 0, 1, false, false);
        map->blitAlphaFxFCenter(0, 0, 0, 1, 1, false, false);
        map->drawTile(0, 0, 0, 1, 1, false, false, true);
        map->blitTile(0, 0, 10, 10, 0);
        EXPECT_EQ(map->getCellWidth(), 0);
        EXPECT_EQ(map->getCellHeight(), 0);
    }
    // loadedMap() queues nothing itself, so the total can be compared with zero.
    EXPECT_EQ(triangleCount(), 0u);
}

// A positive need can only raise the present one, so 5 does not lower 100. Zero or a negative
// value replaces it outright.
TEST_F(ImageMapsTest, NeedRaisesAndClears) {
    ZGUI::ImageMap map("x");
    map.setNeeded(100);
    map.setNeeded(5);
    EXPECT_EQ(map.getNeeded(), 100);
    map.setNeeded(0);
    EXPECT_EQ(map.getNeeded(), 0);
    map.setNeeded(-3);
    EXPECT_EQ(map.getNeeded(), -3);
}

TEST_F(ImageMapsTest, PicturesFollowTheNeeds) {
    writePicture(graphics() + "a.png", 8, 8);
    writePicture(graphics() + "b.png", 8, 8);
    writeMaps(R"(<imagemap name="always" filename="a" alwaysneeded="true"/>
                 <imagemap name="screen" filename="b"/><imagemap name="missing" filename="none"/>)");
    ZGUI::ImageMaps* maps = ZGUI::ImageMaps::instance();
    ZGUI::ImageMap* always = ZGUI::ImageMaps::get("always");
    ZGUI::ImageMap* screen = ZGUI::ImageMaps::get("screen");
    ZGUI::ImageMap* missing = ZGUI::ImageMaps::get("missing");
    // Creating the registry has already loaded this one, with no call to loadUnloadNeeded().
    EXPECT_TRUE(always->isImageLoaded());
    EXPECT_FALSE(screen->isImageLoaded());

    // Needs only rise, so a new round starts by clearing them all. The map marked alwaysneeded
    // keeps its picture through this.
    maps->setAllNeeded(0);
    screen->setNeeded(40);
    missing->setNeeded(40);
    maps->loadUnloadNeeded();
    EXPECT_TRUE(always->isImageLoaded());
    EXPECT_TRUE(screen->isImageLoaded());
    EXPECT_EQ(screen->getLoadedFrom(), ZGUI::ImageMap::kFromGraphics);
    // A picture that cannot be found leaves the map unloaded, and the other maps still load.
    EXPECT_FALSE(missing->isImageLoaded());
    EXPECT_EQ(missing->getLoadedFrom(), ZGUI::ImageMap::kNotLoaded);
    // The XML gives this map no size, so it is taken from the loaded picture.
    screen->calcWidthHeight();
    EXPECT_EQ(screen->getWidth(), 8);

    maps->setAllNeeded(0);
    maps->loadUnloadNeeded();
    EXPECT_TRUE(always->isImageLoaded());
    EXPECT_FALSE(screen->isImageLoaded());
}

TEST_F(ImageMapsTest, JpegTakesItsMaskUnlessThereIsAPng) {
    writeJpeg(graphics() + "a.jpg", 8, 4);
    std::vector<uint8_t> mask(8 * 4, 0);
    for (int y = 0; y < 4; ++y) {
        // The right four columns of each row are opaque: row 1 fills entries 12 to 15. The left
        // four stay 0.
        std::fill_n(mask.begin() + y * 8 + 4, 4, 255);
    }
    ASSERT_TRUE(goo_test::writeGreyPng(graphics() + "amask.png", 8, 4, mask));
    writeJpeg(graphics() + "b.jpg", 8, 4);
    // "c" has a PNG, a JPEG and a mask. The PNG wins and the mask is not applied to it, while "b"
    // has no mask and is opaque.
    writePicture(graphics() + "c.png", 8, 4);
    writeJpeg(graphics() + "c.jpg", 8, 4);
    ASSERT_TRUE(goo_test::writeGreyPng(graphics() + "cmask.png", 8, 4, mask));
    writeMaps(
        R"(<imagemap name="a" filename="a" width="8" height="4" alwaysneeded="true"><fullimagecell/></imagemap>
                 <imagemap name="b" filename="b" width="8" height="4" alwaysneeded="true"><fullimagecell/></imagemap>
                 <imagemap name="c" filename="c" width="8" height="4" alwaysneeded="true"><fullimagecell/></imagemap>)");
    struct Case {
        const char* map;
        int leftAlpha; // of the left half, which the mask makes clear
    } cases[] = {{"a", 0}, {"b", 255}, {"c", 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        ZGUI::ImageMap* map = ZGUI::ImageMaps::get(c.map);
        ASSERT_TRUE(map->isImageLoaded());
        folders.drawing().beginFrame();
        map->setCell(0);
        map->blitAlphaRect(0, 0, false, false);
        folders.drawing().render();
        // The picture is white on a black background, so the red value equals the alpha. The
        // probes keep clear of the mask's edge at column 4, and the tolerance allows for JPEG
        // loss.
        EXPECT_NEAR(folders.drawing().pixel(1, 1).r, c.leftAlpha, 8);
        EXPECT_NEAR(folders.drawing().pixel(6, 1).r, 255, 8);
    }
}

TEST_F(ImageMapsTest, ArtSetFollowsTheOption) {
    // Different sizes, 8 and 4, tell which art set a picture came from.
    writePicture(graphics() + "newgraphics/a.png", 8, 8);
    writePicture(graphics() + "oldgraphics/a.png", 4, 4);
    writeMaps(R"(<imagemap name="a" filename="a" alwaysneeded="true"/><imagemap name="idle" filename="a"/>)");
    ZGUI::ImageMap* map = ZGUI::ImageMaps::get("a");
    ZGUI::ImageMap* idle = ZGUI::ImageMaps::get("idle");
    idle->loadAllGraphics();
    EXPECT_EQ(map->getLoadedFrom(), ZGUI::ImageMap::kFromNewGraphics);
    map->calcWidthHeight();
    EXPECT_EQ(map->getWidth(), 8);

    idle->setNeeded(0);
    // Changing the option reloads the pictures by itself; no registry call follows. The need of
    // "idle" is cleared first so that this reload leaves it out.
    Options::instance()->setUsingNewGraphics(false);
    EXPECT_EQ(map->getLoadedFrom(), ZGUI::ImageMap::kFromOldGraphics);
    // The size has to be calculated again from the picture now loaded.
    map->calcWidthHeight();
    EXPECT_EQ(map->getWidth(), 4);
    // A map no longer needed is freed and not loaded again.
    EXPECT_FALSE(idle->isImageLoaded());
}

TEST_F(ImageMapsTest, ALaterMapOfTheSameNameReplacesTheFirst) {
    writeMaps(
        R"(<imagemap name="a" filename="first" width="8" height="8"><cell x1="0" y1="0" x2="1" y2="1" name="one"/></imagemap>
                 <imagemap name="a" filename="second" width="8" height="8"><fullimagecell/><fullimagecell/>
                     <cell x1="0" y1="0" x2="2" y2="2" name="two"/></imagemap>)");
    ZGUI::ImageMap* map = ZGUI::ImageMaps::get("a");
    // Two full cells and the named one, all from the second map; the first map's cell is not
    // merged in.
    EXPECT_EQ(map->getNumCells(), 3);
    // The first map is freed, and with it the named cells that pointed into it.
    EXPECT_EQ(ZGUI::ImageMaps::getPair("one"), nullptr);
    ASSERT_NE(ZGUI::ImageMaps::getPair("two"), nullptr);
    // A pair selects its cell in the map it belongs to, so the map's width becomes that of cell 2.
    ZGUI::ImageMaps::getPair("two")->setCell();
    EXPECT_EQ(map->getCellWidth(), 2);
}

} // namespace
