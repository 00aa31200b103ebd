// fuzz-sources: game/world/play/Level.cpp
// fuzz-link: goo_all
// Reads arbitrary text as a level file into real engines (collision grid, emitters, tile layers)
// and puts the tile layers back into its document: nothing may crash, the record keeps its rules,
// and the rewritten document reads back to the same record.
#include "ControllerTypes.h"
#include "EntityDefs.h"
#include "EntityEmitter.h"
#include "EntityEngine.h"
#include "Level.h"
#include "TileEngine.h"
#include "Window.h"
#include "XmlDocument.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

#define check(condition) checkThat(condition, #condition)

void checkThat(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

const char* const kKinds = R"(<entitydefs>
    <entitydef name="greygoo"/><entitydef name="ant" aspectratio="2"/><entitydef name="crumb"/>
</entitydefs>)";

// The screen, kinds and controller types every reading shares.
struct World {
    ZGUI::Window screen;
    std::unique_ptr<EntityDefs> defs = EntityDefs::fromText(kKinds);
    ControllerTypes types;
};

// One level read from text into engines of its own.
struct ReadLevel {
    ReadLevel(World& world, const std::string& text, int mode)
        : tiles(&world.screen), engine(&world.screen),
          level(&tiles, &engine, world.defs.get(), &world.types, mode, &emitters) {
        auto document = std::make_unique<ZGUI::XmlDocument>();
        document->loadString(text);
        level.readDocument(std::move(document), "fuzz.xml");
    }
    TileEngine tiles;
    EntityEngine engine;
    EmitterList emitters;
    Level level;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Any folder the readers make goes to a scratch place, never the user's own.
    setenv("XDG_DATA_HOME", "/tmp/goo-fuzz-level", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    const int mode = int(size % 3);
    ReadLevel first(world, std::string(reinterpret_cast<const char*>(data), size), mode);
    const Level& level = first.level;
    check(level.fileName == "fuzz.xml");
    check(level.timeAttack == (mode == 1));
    check(level.victoryBySize == (level.victorySize > 0));
    check(level.victoryBySpecialEntities == (level.specialEntityNum >= 1));
    check(level.smallerEntityCheck ? level.smallerCheckThreshold <= Level::kSmallerCheckCeiling
                                   : level.smallerCheckThreshold == 0);
    check(level.hasEnd == !level.endComic.empty());

    first.level.rewriteTileLayers();
    ReadLevel second(world, level.getDocument()->toString(), mode);
    check(second.tiles.getNumLayers() == first.tiles.getNumLayers());
    check(second.emitters.size() == first.emitters.size());
    check(second.level.startComic.size() == level.startComic.size());
    check(second.level.endComic.size() == level.endComic.size());
    check(second.level.hasTip == level.hasTip);
    return 0;
}
