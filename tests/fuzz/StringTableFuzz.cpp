// fuzz-sources: zgui/StringTable.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the text table reader as strings.xml: nothing may crash, an unknown key
// gives the marker, and filling placeholders never reads past a text.
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    const std::string path = goo_fuzz::putFile("host_assets/strings.xml", input);
    const ZGUI::StringTable table(path);
    check(table.getString("no such key \x01") == "#####");
    for (const char* key : {"", "MENU_PLAY", "A", "1"}) {
        table.getString(key, "%1%", "%2%%", "", "%5%", "x");
    }
    return 0;
}
