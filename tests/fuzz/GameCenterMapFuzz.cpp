// fuzz-sources: game/data/GameCenterProfileMapper.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary bytes to the platform-player map reader as gctoprof.bin: nothing may crash, a
// new player gets a name of a record's length, and the next start maps that player to it again.
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "GameCenterProfileMapper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    goo_fuzz::putFile("gctoprof.bin", goo_fuzz::text(data, size), true);
    GameCenterProfileMapper::deleteInstance();
    GameCenterProfileMapper* map = GameCenterProfileMapper::instance();
    const std::string id = "fuzz:new";
    map->addPlayerID(id);
    const std::string name = map->convertPlayerIDtoProfileName(id);
    check(!name.empty() && name.size() <= GameCenterProfileMapper::kMaxNameBytes);
    GameCenterProfileMapper::deleteInstance();
    check(GameCenterProfileMapper::instance()->convertPlayerIDtoProfileName(id) == name);
    GameCenterProfileMapper::deleteInstance();
    return 0;
}
