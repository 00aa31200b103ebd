// fuzz-sources: platform/src/generic/KTrueText.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary bytes to the TrueType text face as a font file: nothing may crash while it
// opens, renders its glyph pages, measures and draws, and a face that did not open measures 0.
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "KTrueText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = goo_fuzz::putFile("face.ttf", goo_fuzz::text(data, size), true);
    KTrueText face(nullptr);
    const bool opened = face.loadFontFile(path.c_str());
    face.setHeightPix(14);
    const char* text = "Goo \xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80 12";
    const float width = face.getStringWidth(text);
    check(opened || (width == 0 && face.getHeightPix() == 0));
    face.drawStringFromLeft(text, 10, 10);
    face.setHeightPt(30);
    face.drawStringFromRight(text, 500, 40);
    return 0;
}
