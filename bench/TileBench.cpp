// Tile layers of a 125 x 94 grid of 32-unit cells (4000 x 3008 world units): one frame's drawing
// of the layer into the engine's renderer, and one frame's update of its animations.
#include "AnimationDefs.h"
#include "GameFolders.h"
#include "Image.h"
#include "ImageMaps.h"
#include "KGraphicHost.h"
#include "SpriteToScreen.h"
#include "TileEngine.h"
#include "TileLayer.h"
#include "Timer.h"
#include "XmlDocument.h"
#include "XmlElement.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWide = 125;
constexpr int kHigh = 94;
constexpr int kCell = 32;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

// The tile kinds: "grass" a whole picture, "rock" one cell of a sheet, "water" a looping
// animation over the sheet's two cells.
class TileFrame {
public:
    TileFrame() : folders_(kScreenWidth, kScreenHeight) {
        const std::string graphics = folders_.content() + "host_assets/graphics/";
        goo_test::writeFile(graphics + "imagemaps.xml", R"(<imagemaps>
            <imagemap name="grass" filename="grass" width="64" height="64" alwaysneeded="true"><fullimagecell/></imagemap>
            <imagemap name="sheet" filename="sheet" width="128" height="64" alwaysneeded="true">
              <cell x1="0" y1="0" x2="64" y2="64"/><cell x1="64" y1="0" x2="128" y2="64"/></imagemap>
            </imagemaps>)");
        goo_test::writeFile(graphics + "animationdefs.xml", R"(<animationdefs>
            <animationdef name="waves" frametime="0.25">
              <frame imagemap="sheet" cell="0"/><frame imagemap="sheet" cell="1" flipx="true"/></animationdef>
            </animationdefs>)");
        goo_test::writeFile(graphics + "tiledefs.xml", R"(<tiledefs>
            <tiledef name="grass" imagemap="grass"/>
            <tiledef name="rock" imagemap="sheet" cell="0"/>
            <tiledef name="water" imagemap="sheet" animationdef="waves"/>
            </tiledefs>)");
        eng::writePng(graphics + "grass.png", 64, 64, std::vector<uint8_t>(64 * 64 * 4, 200));
        eng::writePng(graphics + "sheet.png", 128, 64, std::vector<uint8_t>(128 * 64 * 4, 120));
        ZGUI::ImageMaps::instance()->loadUnloadNeeded();
        folders_.drawing().rasteriser().setCapturing(false);
        engine_ = std::make_unique<TileEngine>(nullptr);
        engine_->setLevelDim(-kWide * kCell / 2, -kHigh * kCell / 2, kWide * kCell / 2, kHigh * kCell / 2);
        ZGUI::Timer::staticDeltaT = 1.0 / 60;
        ZGUI::Timer::staticDeltaTFloat = 1.0f / 60;
    }
    ~TileFrame() { ZGUI::AnimationDefs::deleteInstance(); }

    // One layer whose cell (column, row) holds the kind named.
    void readLayer(const std::function<const char*(int, int)>& kindAt) {
        std::string xml = "<tilelayers><tilelayer tileswide=\"" + std::to_string(kWide) + "\" tileshigh=\"" +
                          std::to_string(kHigh) + "\" tilewidth=\"32\" tileheight=\"32\">";
        for (int row = 0; row < kHigh; ++row) {
            for (int column = 0; column < kWide; ++column) {
                xml += std::string("<tile name=\"") + kindAt(column, row) + "\"/>";
            }
        }
        xml += "</tilelayer></tilelayers>";
        ZGUI::XmlDocument document;
        document.loadString(xml);
        ZGUI::XmlElement root = document.getRoot();
        engine_->readXML(root);
    }

    // A frame: pools reset, the bottom layers queued, the renderer's pass.
    void drawFrame(SpriteToScreen& screen) {
        folders_.drawing().beginFrame();
        engine_->drawBottom(&screen);
        folders_.drawing().render();
    }

    size_t lastFrameCommands() { return folders_.drawing().renderer().lastFrame().size(); }
    TileEngine& engine() { return *engine_; }

private:
    goo_test::GameFolders folders_;
    std::unique_ptr<TileEngine> engine_;
};

enum class View {
    Camera,    // 1280 x 720 world units at a pixel a unit: 41 x 24 cells
    ZoomedOut, // two units a pixel: 81 x 46 cells, within the frame's quad budget
    Whole,     // the whole level on the screen (cell by cell it would pass the quad budget)
};

void BM_TileDraw(benchmark::State& state, const char* kind, View view) {
    TileFrame frame;
    frame.readLayer([kind](int, int) { return kind; });
    SpriteToScreen screen;
    if (view != View::Whole) {
        const int zoom = view == View::Camera ? 1 : 2;
        screen.set(-kScreenWidth / 2 * zoom, -kScreenHeight / 2 * zoom, kScreenWidth / 2 * zoom,
                   kScreenHeight / 2 * zoom, 0, 0, kScreenWidth, kScreenHeight);
    } else {
        screen.set(-kWide * kCell / 2, -kHigh * kCell / 2, kWide * kCell / 2, kHigh * kCell / 2, 0, 0,
                   kScreenWidth, kScreenHeight);
    }
    for (auto _ : state) {
        frame.drawFrame(screen);
    }
    state.counters["commands"] = double(frame.lastFrameCommands());
}

// "grass" makes a uniform layer (one repeated draw); "rock" a sheet cell, drawn cell by cell.
BENCHMARK_CAPTURE(BM_TileDraw, uniform_camera, "grass", View::Camera);
BENCHMARK_CAPTURE(BM_TileDraw, per_cell_camera, "rock", View::Camera);
BENCHMARK_CAPTURE(BM_TileDraw, per_cell_zoomed_out, "rock", View::ZoomedOut);
BENCHMARK_CAPTURE(BM_TileDraw, uniform_whole, "grass", View::Whole);

// Every tile is visited each frame, in order; only animated ones cost an animation step. The
// argument is the number of animated cells in a thousand.
void BM_TileUpdate(benchmark::State& state) {
    TileFrame frame;
    const int perMille = int(state.range(0));
    frame.readLayer([perMille](int column, int row) {
        return (column + row * kWide) % 1000 < perMille ? "water" : "rock";
    });
    for (auto _ : state) {
        frame.engine().update();
    }
    state.SetItemsProcessed(state.iterations() * kWide * kHigh);
}

BENCHMARK(BM_TileUpdate)->Arg(0)->Arg(10)->Arg(1000);

} // namespace
