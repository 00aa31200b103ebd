// fuzz-sources: zgui/ChunkedImage.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the chunked picture reader as a description file: nothing may crash
// while it reads and draws, whole and stretched, on and off the screen.
#include "ChunkedImage.h"
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    const std::string path = goo_fuzz::putFile("host_assets/graphics/chunked.xml", input);
    ZGUI::ChunkedImage picture;
    if (!picture.loadXML(path.substr(0, path.size() - 11), "chunked.xml")) {
        check(picture.getNumChunks() == 0);
        return 0;
    }
    check(picture.getNumChunks() >= 0);
    picture.blitAlphaRectFx(0, 0, 1);
    picture.blitAlphaRectFx(-picture.getWidth(), 5000, 0.5f);
    picture.blitAlphaRectSize(10, 10, 300, 200, 1);
    picture.blitAlphaRectSize(0, 0, 0, 0, 1);
    return 0;
}
