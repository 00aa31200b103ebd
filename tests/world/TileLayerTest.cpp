/*
 * Follows tile layers from XML to queued draw commands, and checks edits to their grids and their
 * order. The fixture writes pictures, image maps, animations and tile kinds to disk before it
 * creates the engine, which reads the kinds when it is constructed. Most drawing tests then build
 * a one-layer level, point a view at it and look at the quads added to those already pending. A
 * layer belongs to its engine, so tests fetch the pointer again after each read instead of keeping
 * an old one.
 */
#include "TileLayer.h"

#include "AnimationDefs.h"
#include "BundledToolkit.h"
#include "GameFolders.h"
#include "ImageMaps.h"
#include "SpriteToScreen.h"
#include "TestPictures.h"
#include "Tile.h"
#include "TileDef.h"
#include "TileDefs.h"
#include "TileEngine.h"
#include "TileGrid.h"
#include "Timer.h"
#include "XmlDocument.h"
#include "XmlElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kScreen = 256;
const char* const kGraphics = "host_assets/graphics/";

// Tile kinds over two pictures: "grass", a whole 64 x 64 picture; "rock" and "sand", the two
// cells of a 128 x 64 sheet; "ghost", a map no one has.
class TileLayerTest : public ::testing::Test {
protected:
    TileLayerTest() : folders(kScreen, kScreen) {
        const std::string graphics = folders.content() + kGraphics;
        std::filesystem::create_directories(graphics);
        EXPECT_TRUE(
            goo_test::writeRgbPng(graphics + "grass.png", 64, 64, std::vector<uint8_t>(64 * 64 * 3, 90)));
        EXPECT_TRUE(
            goo_test::writeRgbPng(graphics + "sheet.png", 128, 64, std::vector<uint8_t>(128 * 64 * 3, 160)));
        folders.writeContent(std::string(kGraphics) + "imagemaps.xml", R"(<imagemaps>
            <imagemap name="grass" filename="grass" width="64" height="64" alwaysneeded="true"><fullimagecell/></imagemap>
            <imagemap name="sheet" filename="sheet" width="128" height="64" alwaysneeded="true">
              <cell x1="0" y1="0" x2="64" y2="64"/><cell x1="64" y1="0" x2="128" y2="64"/></imagemap>
            </imagemaps>)");
        folders.writeContent(std::string(kGraphics) + "animationdefs.xml", R"(<animationdefs>
            <animationdef name="waves" frametime="0.25">
              <frame imagemap="sheet" cell="0"/><frame imagemap="sheet" cell="1" flipx="true"/></animationdef>
            </animationdefs>)");
        folders.writeContent(std::string(kGraphics) + "tiledefs.xml", R"(<tiledefs>
            <tiledef name="grass" imagemap="grass"/>
            <tiledef name="water" animationdef="waves"/>
            <tiledef name="rock" imagemap="sheet" cell="0"/>
            <tiledef name="sand" imagemap="sheet" cell="1"/>
            <tiledef name="ghost" imagemap="nosuchmap"/>
            </tiledefs>)");
        // The pictures and their maps have to be on disk by now; this loads the ones marked as
        // always needed.
        ZGUI::ImageMaps::instance()->loadUnloadNeeded();
        folders.drawing().beginFrame();
        // Created last, because the tile kinds written above are read during construction.
        engine = std::make_unique<TileEngine>(nullptr);
    }
    // The animation definitions are a shared instance; dropping it keeps this test's animations
    // and their progress out of the next one.
    ~TileLayerTest() override { ZGUI::AnimationDefs::deleteInstance(); }

    // Reads a "tilelayers" element of one layer wide x high of 32-unit cells; cell(column, row)
    // gives the attributes of each "tile" child ("" leaves the child out).
    TileLayer* readLayer(int wide, int high, const std::function<std::string(int, int)>& cell,
                         const std::string& layerAttributes = "") {
        std::string xml = "<tilelayers><tilelayer tileswide=\"" + std::to_string(wide) + "\" tileshigh=\"" +
                          std::to_string(high) + "\" tilewidth=\"32\" tileheight=\"32\" " + layerAttributes +
                          ">";
        for (int row = 0; row < high; ++row) {
            for (int column = 0; column < wide; ++column) {
                const std::string attributes = cell(column, row);
                // Tiles carry no position and fill the grid in reading order, so a child left out
                // shifts those after it. Gaps in the middle therefore use the name "null", and
                // children are left out just at the end.
                if (!attributes.empty()) {
                    xml += "<tile " + attributes + "/>";
                }
            }
        }
        xml += "</tilelayer></tilelayers>";
        readXml(xml);
        // Centres the level on the origin: 16 is half a cell, so 10 columns reach from -160 to
        // 160.
        engine->setLevelDim(-wide * 16, -high * 16, wide * 16, high * 16);
        return engine->getTileLayer(0);
    }

    void readXml(const std::string& xml) {
        ZGUI::XmlDocument document;
        document.loadString(xml);
        ZGUI::XmlElement root = document.getRoot();
        engine->readXML(root);
    }

    // The screen shows the world rectangle on the whole screen.
    SpriteToScreen view(double left, double top, double right, double bottom) {
        SpriteToScreen screen;
        screen.set(left, top, right, bottom, 0, 0, kScreen, kScreen);
        return screen;
    }

    std::vector<goo_test::QueuedQuad> drawLayers(SpriteToScreen& screen) {
        // Earlier draws stay in the queue, so the count taken here marks where this draw's quads
        // begin.
        const size_t before = folders.drawing().pendingTriangles().size();
        engine->drawBottom(&screen);
        return goo_test::queuedQuads(folders.drawing(), before, float(kScreen));
    }

    goo_test::GameFolders folders;
    std::unique_ptr<TileEngine> engine;
};

TEST_F(TileLayerTest, AUniformLayerIsOneRepeatedDrawAndAnyGapOrVariationDrawsCellByCell) {
    struct Case {
        const char* what;
        std::function<std::string(int, int)> cell;
        bool uniform;
        size_t draws;
    };
    const auto grass = [](int, int) { return std::string("name=\"grass\""); };
    // Swaps the attributes of the single cell (3, 3). The returned lambda holds its own copy of
    // the string, because it is called after this one has returned.
    const auto at33 = [](const std::string& other) {
        return [other](int c, int r) { return c == 3 && r == 3 ? other : std::string("name=\"grass\""); };
    };
    const Case cases[] = {
        {"plain grass", grass, true, 1},
        {"one cell at r 0.5", at33("name=\"grass\" r=\"0.5\""), false, 100},
        {"one flipped cell", at33("name=\"grass\" flipx=\"true\""), false, 100},
        {"one other kind", at33("name=\"sand\""), false, 100},
        {"a null cell", at33("name=\"null\""), false, 99},
        {"an unnamed cell", at33("r=\"1\""), false, 99},
        {"a kind no one has", at33("name=\"moss\""), false, 99},
        {"a kind without a picture", at33("name=\"ghost\""), false, 99},
        {"cell (0, 0) empty", [](int c, int r) { return c + r == 0 ? "name=\"null\"" : "name=\"grass\""; },
         false, 99},
        {"half the tile children missing", [](int, int r) { return r < 5 ? "name=\"grass\"" : ""; }, false,
         50},
        // Repeating the texture would repeat the whole sheet, not the rock's cell.
        {"one cell of a sheet", [](int, int) { return std::string("name=\"rock\""); }, true, 100},
    };
    for (const Case& c : cases) {
        TileLayer* layer = readLayer(10, 10, c.cell);
        ASSERT_NE(layer, nullptr) << c.what;
        // Being uniform and being drawn in one go are separate: the rock layer is uniform but
        // still takes 100 draws.
        EXPECT_EQ(layer->isUniform(), c.uniform) << c.what;
        SpriteToScreen screen = view(-160, -160, 160, 160);
        const auto quads = drawLayers(screen);
        ASSERT_EQ(quads.size(), c.draws) << c.what;
        if (c.draws == 1) {
            EXPECT_NEAR(quads[0].left, 0, 0.01) << c.what;
            EXPECT_NEAR(quads[0].right, kScreen, 0.01) << c.what;
            EXPECT_NEAR(quads[0].bottom, kScreen, 0.01) << c.what;
            const auto& vertices = folders.drawing().pendingTriangles().back()->vertices;
            // A u of 1 is one picture width, so a single quad over ten columns must reach 10.
            const float maxU = std::max_element(vertices.begin(), vertices.end(), [](auto& a, auto& b) {
                                   return a.u < b.u;
                               })->u;
            EXPECT_NEAR(maxU, 10, 0.01) << c.what << ": the picture repeats once per cell";
        }
    }
}

TEST_F(TileLayerTest, OnlyTheVisibleCellsAreDrawnAtHalfTheirPictureSize) {
    // 20 x 20 cells of 32 units from (-320, -320); the view is the top-left quarter.
    TileLayer* layer = readLayer(
        20, 20, [](int c, int r) { return c == 19 && r == 19 ? "name=\"sand\"" : "name=\"rock\""; });
    SpriteToScreen screen = view(-320, -320, 0, 0);
    int firstColumn, firstRow, endColumn, endRow;
    layer->getVisibleRange(screen, firstColumn, firstRow, endColumn, endRow);
    EXPECT_EQ(firstColumn, 0);
    EXPECT_EQ(firstRow, 0);
    EXPECT_EQ(endColumn, 11); // 320 / 32 + 1
    EXPECT_EQ(endRow, 11);
    const auto quads = drawLayers(screen);
    // The end indices are exclusive, which gives 11 * 11 = 121 quads. The view covers 10 by 10
    // cells exactly, so the extra column and row lie just past its edge.
    ASSERT_EQ(quads.size(), 121u);
    // 0.8 pixels a unit: a 32-unit cell is 25.6 pixels, its 64-pixel picture drawn at 0.4.
    EXPECT_NEAR((quads[0].left + quads[0].right) / 2, 12.8, 0.01);
    EXPECT_NEAR(quads[0].right - quads[0].left, 25.6, 0.01);
    EXPECT_NEAR((quads[1].left + quads[1].right) / 2, 12.8 + 25.6, 0.01);

    // A view beyond the level draws nothing.
    SpriteToScreen outside = view(400, 400, 600, 600);
    EXPECT_TRUE(drawLayers(outside).empty());
}

// Which half of the sheet a drawn tile shows, and whether it is mirrored left to right.
struct DrawnCell {
    bool rightHalf;
    bool flipped;
};

// Reads the picture part from the texture coordinates at the quad's left and right ends. With u
// running from 1 on the left to 0.5 on the right, the mean of 0.75 means the right half, and the
// falling u means mirrored.
DrawnCell drawnCell(const eng::RenderCommand& command) {
    const auto& v = command.vertices;
    auto leftmost = std::min_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; });
    auto rightmost = std::max_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; });
    return {(leftmost->u + rightmost->u) / 2 > 0.5f, leftmost->u > rightmost->u};
}

TEST_F(TileLayerTest, AnAnimatedTileShowsItsFrameWithTheFramesFlipsOverItsOwn) {
    // Both cells use the same animation; the left one also has a flip of its own.
    readLayer(2, 1, [](int c, int) {
        return std::string(c == 0 ? "name=\"water\" flipx=\"true\"" : "name=\"water\"");
    });
    SpriteToScreen screen = view(-32, -16, 32, 16);
    auto draw = [&]() {
        const size_t before = folders.drawing().pendingTriangles().size();
        engine->drawBottom(&screen);
        auto triangles = folders.drawing().pendingTriangles();
        EXPECT_EQ(triangles.size() - before, 2u);
        // Quads are queued in column order, so the first is the tile with its own flip.
        return std::make_pair(drawnCell(*triangles[before]), drawnCell(*triangles[before + 1]));
    };
    auto [flippedTile, plainTile] = draw();
    EXPECT_FALSE(flippedTile.rightHalf);
    EXPECT_TRUE(flippedTile.flipped);
    EXPECT_FALSE(plainTile.flipped);

    // One step of 0.3 s passes the first frame's 0.25 s but not the 0.5 s of both, so the second,
    // flipped frame shows.
    ZGUI::Timer::staticDeltaT = 0.3;
    engine->update();
    std::tie(flippedTile, plainTile) = draw();
    EXPECT_TRUE(flippedTile.rightHalf);
    EXPECT_FALSE(flippedTile.flipped) << "the frame's flip undoes the tile's";
    EXPECT_TRUE(plainTile.rightHalf);
    // The two flips combine as an exclusive or: the plain tile takes on the frame's flip, while
    // the flipped one loses its own.
    EXPECT_TRUE(plainTile.flipped);
    // The frame time is static and this fixture does not set it, so it is put back by hand for the
    // tests that follow.
    ZGUI::Timer::staticDeltaT = 1.0 / 60;
}

TEST_F(TileLayerTest, TopAndBottomLayersDrawApartAndALayerWithoutCellSizeDrawsNothing) {
    const std::string xml = R"(<tilelayers>
        <tilelayer tileswide="1" tileshigh="1" tilewidth="32" tileheight="32"><tile name="rock"/></tilelayer>
        <tilelayer tileswide="2" tileshigh="1" tilewidth="32" tileheight="32" ontop="true">
          <tile name="rock"/><tile name="sand"/></tilelayer>
        <tilelayer tileswide="1" tileshigh="1" tilewidth="0" tileheight="32"><tile name="rock"/></tilelayer>
        </tilelayers>)";
    readXml(xml);
    // The layer without a cell width is still read and counted; it just draws nothing.
    ASSERT_EQ(engine->getNumLayers(), 3);
    SpriteToScreen screen = view(0, 0, 64, 64);
    // Two layers are not on top, but the one with cell width 0 adds no quad.
    EXPECT_EQ(drawLayers(screen).size(), 1u);
    const size_t before = folders.drawing().pendingTriangles().size();
    engine->drawTop(&screen);
    EXPECT_EQ(folders.drawing().pendingTriangles().size() - before, 2u);
}

TEST_F(TileLayerTest, ResizingKeepsTheTopLeftTilesAndRefusesImpossibleSizes) {
    engine->addLayer();
    TileLayer* layer = engine->getTileLayer(0);
    // A new layer starts as a grid of 4 by 4 cells; the loops below rely on that size.
    ASSERT_EQ(layer->getTilesWide(), 4);
    EXPECT_EQ(layer->getTileWidth(), 32);
    TileDef* rock = engine->getTileDefs()->get("rock");
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            layer->setTile(column, row, rock);
        }
    }
    layer->setTile(-1, 0, rock); // outside: nothing
    layer->setTile(4, 0, rock);
    // Keeps the addresses, so the checks below show that resizing carries over the tile objects
    // themselves and not copies.
    const Tile* kept[] = {layer->getTile(0, 0), layer->getTile(1, 0), layer->getTile(0, 1),
                          layer->getTile(1, 1)};

    layer->setTilesWideHigh(2, 2);
    EXPECT_EQ(layer->getTiles()->getWidth(), 2);
    EXPECT_EQ(layer->getTile(0, 0), kept[0]);
    EXPECT_EQ(layer->getTile(1, 0), kept[1]);
    EXPECT_EQ(layer->getTile(0, 1), kept[2]);
    EXPECT_EQ(layer->getTile(1, 1), kept[3]);
    EXPECT_EQ(layer->getTile(2, 2), nullptr);

    // Growing again adds empty cells: the rocks cut off by the smaller size do not come back.
    layer->setTilesWideHigh(3, 3);
    EXPECT_EQ(layer->getTile(0, 0), kept[0]);
    EXPECT_EQ(layer->getTile(2, 2), nullptr);
    EXPECT_EQ(layer->getTile(2, 0), nullptr);

    // A grid past the cell limit, whose int product would overflow, leaves the layer as it was.
    layer->setTilesWideHigh(70000, 70000);
    EXPECT_EQ(layer->getTilesWide(), 3);
    EXPECT_EQ(layer->getTile(0, 0), kept[0]);
    // A negative width is taken as 0 while the height of 5 is accepted, so the grid has rows but
    // no cells.
    layer->setTilesWideHigh(-2, 5);
    EXPECT_EQ(layer->getTilesWide(), 0);
    EXPECT_EQ(layer->getTilesHigh(), 5);
    EXPECT_EQ(layer->getTile(0, 0), nullptr);

    // Read from a file, the same sizes give an empty layer.
    const auto rockCell = [](int, int) { return std::string("name=\"rock\""); };
    // With a negative width the loops in readLayer() write no tile children, so the element holds
    // nothing but its sizes.
    EXPECT_EQ(readLayer(-4, 3, rockCell)->getTilesWide(), 0);
    readXml("<tilelayers><tilelayer tileswide=\"70000\" tileshigh=\"70000\"><tile name=\"rock\"/>"
            "</tilelayer></tilelayers>");
    // A refused size keeps the old grid in a layer that has one; a layer just read has none, so
    // both counts are 0.
    layer = engine->getTileLayer(0);
    EXPECT_EQ(layer->getTilesWide(), 0);
    EXPECT_EQ(layer->getTilesHigh(), 0);
}

TEST_F(TileLayerTest, APointFindsItsCellAndACellSizeOfZeroFindsNone) {
    TileLayer* layer = readLayer(4, 4, [](int, int) { return std::string("name=\"rock\""); });
    int column = 0, row = 0;
    // The grid starts at -64 on both axes. The point is 70 and 33 units in, and dividing by 32
    // gives column 2 and row 1.
    layer->getTileIndexAt(-64 + 70, -64 + 33, column, row);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 1);
    layer->getTileIndexAt(1e300, 0, column, row);
    // The quotient is far too large for an int, so the column is reported as -1, meaning no cell.
    EXPECT_EQ(column, -1);
    layer->setTileWidth(0);
    layer->getTileIndexAt(10, 10, column, row);
    EXPECT_EQ(column, -1);
    // The axes are worked out separately: the height is still 32, and (10 + 64) / 32 = 2.3 gives
    // row 2.
    EXPECT_EQ(row, 2);
    // getTile() accepts the -1 and answers null, so a caller can pass the indices straight on.
    EXPECT_EQ(layer->getTile(column, row), nullptr);
}

TEST_F(TileLayerTest, WritingAndReadingKeepsEveryTileWithTheAngleRounded) {
    readLayer(
        3, 1,
        [](int c, int) {
            // The empty cell stands between two tiles to show that gaps are written too; otherwise
            // the sand would come back in column 1.
            const char* cells[] = {"name=\"rock\" flipx=\"true\" angle=\"12.6\"", "name=\"null\"",
                                   "name=\"sand\" flipy=\"true\" r=\"0.25\" a=\"0.5\""};
            return std::string(cells[c]);
        },
        "ontop=\"true\"");
    ZGUI::XmlElement written("tilelayers");
    engine->writeXML(written);
    ZGUI::XmlElement tileLayer = written.firstChild("tilelayer");
    ZGUI::XmlElement first = tileLayer.firstChild("tile");
    int angle = 0;
    // The query functions return 0 when the attribute was read and 1, as for "r" below, when it is
    // missing.
    EXPECT_EQ(first.queryIntAttribute("angle", angle), 0);
    // The angle of 12.6 is written as a whole number, so reading it back gives 13 and not the
    // original value.
    EXPECT_EQ(angle, 13);
    double r = 0;
    EXPECT_EQ(first.queryDoubleAttribute("r", r), 1) << "a plain colour is not written";

    // A second engine reads the same tile kinds from the folders, which it needs to turn the
    // written names back into kinds.
    TileEngine reread(nullptr);
    reread.readXML(written);
    TileLayer* layer = reread.getTileLayer(0);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isOnTop());
    EXPECT_EQ(layer->getTilesWide(), 3);
    EXPECT_EQ(layer->getTileHeight(), 32);
    const Tile* rock = layer->getTile(0, 0);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->getTileDef()->name, "rock");
    EXPECT_TRUE(rock->getFlipX());
    EXPECT_FALSE(rock->getFlipY());
    EXPECT_FLOAT_EQ(rock->getAngle(), 13);
    EXPECT_EQ(layer->getTile(1, 0), nullptr);
    const Tile* sand = layer->getTile(2, 0);
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->getTileDef()->name, "sand");
    EXPECT_TRUE(sand->getFlipY());
    EXPECT_FLOAT_EQ(sand->getR(), 0.25f);
    // Green was not given in the source, so it comes back as the default of 1.
    EXPECT_FLOAT_EQ(sand->getG(), 1);
    EXPECT_FLOAT_EQ(sand->getA(), 0.5f);
}

TEST_F(TileLayerTest, TheEditorsRowsCountTheLayersFromTheEnd) {
    // Layers told apart by their cell width, 1..4 in drawing order.
    const auto order = [this]() {
        // Each width is a single digit, so the joined string shows the order of the layers
        // directly.
        std::string widths;
        for (int i = 0; i < engine->getNumLayers(); ++i) {
            widths += std::to_string(engine->getTileLayer(i)->getTileWidth());
        }
        return widths;
    };
    struct Case {
        const char* operation;
        int row;
        const char* after;
    };
    // Row 0 is the last layer, so with four layers row r means index 3 - r. "Up" at row 1 takes
    // layer 3 and swaps it with the one after it, giving 1243. Rows outside 0 to 3, and moves past
    // either end, change nothing.
    const Case cases[] = {
        {"remove", 0, "123"}, {"remove", 3, "234"}, {"remove", 4, "1234"}, {"remove", -1, "1234"},
        {"up", 0, "1234"},    {"up", 1, "1243"},    {"up", 3, "2134"},     {"up", 4, "1234"},
        {"down", 3, "1234"},  {"down", 0, "1243"},  {"down", 2, "2134"},   {"down", -1, "1234"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new engine, because the operations change the layers in place.
        engine = std::make_unique<TileEngine>(nullptr);
        for (int i = 1; i <= 4; ++i) {
            engine->addLayer();
            // A new layer goes to the end, so the one just added has index i - 1.
            engine->getTileLayer(i - 1)->setTileWidth(i);
        }
        const std::string operation = c.operation;
        if (operation == "remove") {
            engine->removeLayer(c.row);
        } else if (operation == "up") {
            engine->moveLayerUp(c.row);
        } else {
            engine->moveLayerDown(c.row);
        }
        EXPECT_EQ(order(), c.after) << c.operation << " row " << c.row;
    }
    // The last case leaves all four layers in place, so index 4 is one past the end.
    EXPECT_EQ(engine->getTileLayer(4), nullptr);
    EXPECT_EQ(engine->getTileLayer(-1), nullptr);
}

TEST_F(TileLayerTest, AMissingTileKindFileLeavesNoKinds) {
    folders.writeContent(std::string(kGraphics) + "tiledefs.xml", "");
    // The kinds are read at construction, so it takes a new engine to see the changed file; the
    // fixture's own was built earlier.
    EXPECT_EQ(TileEngine(nullptr).getTileDefs()->getNumDefs(), 0);
    folders.writeContent(
        std::string(kGraphics) + "tiledefs.xml",
        "<tiledefs><tiledef name=\"a\" cell=\"2\"/><tiledef name=\"a\" cell=\"5\"/><other/></tiledefs>");
    TileEngine later(nullptr);
    // Two elements share the name and the third is not a tile kind, so one definition remains.
    ASSERT_EQ(later.getTileDefs()->getNumDefs(), 1);
    EXPECT_EQ(later.getTileDefs()->get("a")->cell, 5) << "a later kind of the same name replaces the earlier";
    // Without an image map attribute the kind still exists, but its picture is null.
    EXPECT_EQ(later.getTileDefs()->get("a")->imageMap, nullptr);
}

} // namespace
