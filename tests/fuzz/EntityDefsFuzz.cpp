// fuzz-sources: game/world/entities/EntityDefs.cpp game/world/entities/EntityDef.cpp
// fuzz-sources: game/world/entities/Reaction.cpp game/world/entities/Condition.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the entity kind reader as entitydefs.xml, and checks what it builds:
// every kind is stored under its own name with sizes that never divide by zero, and every
// resolved reaction points at a kind of the catalogue.
#include "EntityDef.h"
#include "EntityDefs.h"
#include "Reaction.h"
#include "XmlLimits.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The parser recurses once per nesting level; the game's own files are shallow.
const size_t kMaxBytes = 1 << 16;
const int kMaxDepth = 64;

#define check(condition) checkThat(condition, #condition)

void checkThat(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

} // namespace

// The picture and sound registries that the reader asks are made without an engine: they read
// from the working folder (no game content at the source root) and would make their save folder
// in the user's data folder, which here is an empty one of the target's own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static char folder[] = "/tmp/goo-entitydefs-fuzz-XXXXXX";
    if (mkdtemp(folder)) {
        setenv("XDG_DATA_HOME", folder, 1);
        std::atexit([] { std::filesystem::remove_all(folder); });
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!ZGUI::XmlLimits::fits(text, kMaxBytes, kMaxDepth)) {
        return 0;
    }
    auto defs = EntityDefs::fromText(text);
    for (const auto& entry : defs->getEntityDefs()) {
        const EntityDef* def = entry.second.get();
        check(def->getName() == entry.first);
        check(def->getAspectRatio() > 0);
        check(def->getAreaCoverage() > 0);
        check(def->getTurnRadius() > 0);
        for (const auto& reaction : def->getReactions()) {
            check(!reaction->getEntityDef() || defs->getEntityDef(reaction->getEntityDefName()) ==
                                                   reaction->getEntityDef());
        }
    }
    return 0;
}
