// fuzz-sources: zgui/ImageMaps.cpp zgui/ImageMap.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the picture registry as imagemaps.xml (its picture files missing):
// nothing may crash while it reads, loads what is always needed, and switches graphics sets.
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "ImageMaps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    goo_fuzz::putFile("host_assets/graphics/imagemaps.xml", input);
    ZGUI::ImageMaps::deleteInstance();
    ZGUI::ImageMaps* maps = ZGUI::ImageMaps::instance();
    maps->setCorrectOldOrNewVersions();
    maps->setAllNeeded(0);
    maps->loadUnloadNeeded();
    ZGUI::ImageMaps::get("goo");
    ZGUI::ImageMaps::getPair("goo");
    ZGUI::ImageMaps::deleteInstance();
    return 0;
}
