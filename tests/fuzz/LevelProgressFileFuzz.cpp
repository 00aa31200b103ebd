// fuzz-sources: game/data/LevelProgress.cpp game/data/LevelProgressProfile.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the level progress reader as levelprogress.xml: nothing may crash, the
// active player's statistics count, and a file the game wrote is written again unchanged.
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "LevelProgress.h"
#include "Profiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    goo_fuzz::putFile("profiles.xml", "<profiles active=\"Player 1\"><profile name=\"Player 1\"/></profiles>",
                      true);
    const std::string path = goo_fuzz::putFile("levelprogress.xml", input, true);
    auto start = [] {
        LevelProgress::deleteInstance();
        Profiles::deleteInstance();
        LevelProgress* progress = LevelProgress::instance();
        progress->writeXML();
        return progress;
    };
    LevelProgress* progress = start();
    progress->calcLevelCompletionStats();
    check(progress->getTimeAttackGold() >= 0 && progress->getTimeAttackBronze() >= 0);
    check(goo_fuzz::rewriteKeeps(path, start));
    LevelProgress::deleteInstance();
    Profiles::deleteInstance();
    return 0;
}
