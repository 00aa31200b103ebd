// fuzz-sources: game/data/Profiles.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the player list reader as profiles.xml: nothing may crash, a player is
// active and listed, no name is empty or listed twice, and a file the game wrote reads back whole.
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "Profiles.h"

#include <algorithm>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    const std::string path = goo_fuzz::putFile("profiles.xml", input, true);
    Profiles::deleteInstance();
    Profiles* profiles = Profiles::instance();
    const std::vector<std::string>& names = profiles->getProfiles();
    check(profiles->hasActiveProfile() && profiles->profileExists(profiles->getActiveProfile()));
    check(std::set<std::string>(names.begin(), names.end()).size() == names.size());
    check(std::none_of(names.begin(), names.end(), [](const std::string& name) { return name.empty(); }));
    check(goo_fuzz::rewriteKeeps(path, [] {
        Profiles::instance()->writeXML();
        Profiles::deleteInstance();
    }));
    Profiles::deleteInstance();
    return 0;
}
