// fuzz-sources: zgui/TextOverlay.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the comic caption reader as a caption file: nothing may crash, and
// every block it counts can be read.
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "TextOverlay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    goo_fuzz::putFile("host_assets/graphics/captions.xml", input);
    ZGUI::TextOverlay overlay("captions.xml");
    for (int i = 0; i < overlay.getNumBlocks(); ++i) {
        overlay.getBlock(i).text.size();
    }
    overlay.draw(0, 0, 1);
    return 0;
}
