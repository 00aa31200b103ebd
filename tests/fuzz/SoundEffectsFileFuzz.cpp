// fuzz-sources: game/data/SoundEffectSystem.cpp game/data/SoundEffect.cpp game/data/SoundEffectLoop.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the sound effect reader as soundeffects.xml (its sounds missing): nothing
// may crash, and stopping every sound of what it read ends.
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "SoundEffectSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    goo_fuzz::putFile("host_assets/sounds/soundeffects.xml", input);
    SoundEffectSystem::deleteInstance();
    SoundEffectSystem::instance()->stopAllSounds();
    SoundEffectSystem::deleteInstance();
    return 0;
}
