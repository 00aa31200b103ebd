// fuzz-sources: game/data/MedalTimes.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the medal table reader as medaltimes.xml: nothing may crash, every
// level's medal is one of the four, and a table the game wrote is written again unchanged.
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "MedalTimes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    const std::string path = goo_fuzz::putFile("host_assets/levels_full/medaltimes.xml", input);
    MedalTimes::deleteInstance();
    const MedalTimes* table = MedalTimes::instance();
    for (const char* level : {"soil.xml", "blood.xml", ""}) {
        for (int time : {0, 1, 4500, 1 << 30}) {
            const int medal = table->getMedalType(level, time);
            check(medal >= MedalTimes::kGold && medal <= MedalTimes::kNoMedal);
        }
        table->getLevelDisplayName(level);
    }
    check(goo_fuzz::rewriteKeeps(path, [] {
        MedalTimes::instance()->writeXML();
        MedalTimes::deleteInstance();
    }));
    MedalTimes::deleteInstance();
    return 0;
}
