// fuzz-sources: zgui/AnimationDefs.cpp zgui/AnimationDef.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the animation registry as animationdefs.xml (with an empty picture
// registry): nothing may crash.
#include "AnimationDefs.h"
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "ImageMaps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    goo_fuzz::putFile("host_assets/graphics/animationdefs.xml", input);
    ZGUI::AnimationDefs::deleteInstance();
    ZGUI::AnimationDefs::instance();
    ZGUI::AnimationDefs::get("goo");
    ZGUI::AnimationDefs::deleteInstance();
    return 0;
}
