// fuzz-sources: game/world/tiles/TileDefs.cpp zgui/XmlDocument.cpp zgui/XmlElement.cpp zgui/XmlText.cpp
// fuzz-sources: zgui/SafeFileWriter.cpp zgui/ZGUIFormat.cpp zgui/ZGUIMath.cpp engine/core/FileSystem.cpp
// fuzz-sources: engine/core/Log.cpp
// Feeds arbitrary text to the tile-kind reader as a tiledefs.xml, and checks what it keeps: every
// kind is stored under its own name, found by it, and points only at pictures the registries gave.
#include "AnimationDefs.h"
#include "ImageMaps.h"
#include "Pathnames.h"
#include "TileDef.h"
#include "TileDefs.h"
#include "XmlDocument.h"
#include "XmlElement.h"

#include <tinyxml.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

#define check(condition) checkThat(condition, #condition)

void checkThat(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// The registries stand in with one known picture and one known animation each; the reader must
// keep nothing else.
alignas(8) char knownMap;
alignas(8) char knownAnimation;

} // namespace

namespace ZGUI {
ImageMap* ImageMaps::get(const std::string& name) {
    return name == "grass" ? reinterpret_cast<ImageMap*>(&knownMap) : nullptr;
}
AnimationDef* AnimationDefs::get(const std::string& name) {
    return name == "waves" ? reinterpret_cast<AnimationDef*>(&knownAnimation) : nullptr;
}
// The file reader is not fuzzed: only the element reader is reached.
Pathnames* Pathnames::instance() {
    std::abort();
}
} // namespace ZGUI

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ZGUI::XmlDocument document;
    document.loadString(text);
    ZGUI::XmlElement root = document.getRoot();
    const TileDefs defs(root);

    int children = 0;
    if (root.isValid()) {
        for (TiXmlElement* child = root.getElement()->FirstChildElement("tiledef"); child;
             child = child->NextSiblingElement("tiledef")) {
            ++children;
        }
    }
    check(defs.getNumDefs() <= children);
    for (const auto& [name, def] : defs.getDefs()) {
        check(def != nullptr);
        check(def->name == name);
        check(defs.get(name) == def.get());
        check(!def->imageMap || def->imageMap == reinterpret_cast<ZGUI::ImageMap*>(&knownMap));
        check(!def->animationDef ||
              def->animationDef == reinterpret_cast<ZGUI::AnimationDef*>(&knownAnimation));
    }
    return 0;
}
