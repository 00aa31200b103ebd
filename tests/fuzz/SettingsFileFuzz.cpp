// fuzz-sources: game/data/GameSettings.cpp zgui/CrossPromotion.cpp
// fuzz-sources: tests/support/GameFolders.cpp tests/support/DrawingTestWindow.cpp
// fuzz-sources: tests/support/ContentSingletons.cpp
// fuzz-sources: tests/support/HeadlessFrameLoop.cpp tests/support/TempDir.cpp tests/support/TestPaths.cpp
// fuzz-link: goo_all
// Feeds arbitrary text to the settings readers as settings.xml: nothing may crash, and the
// download caps and time-outs stay usable (positive) whatever the file says.
#include "CrossPromotion.h"
#include "FuzzCheck.h"
#include "FuzzGameFolders.h"
#include "GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = goo_fuzz::text(data, size);
    if (!goo_fuzz::plainXml(input)) {
        return 0;
    }
    goo_fuzz::putFile("host_assets/settings.xml", input);
    GameSettings::deleteInstance();
    const GameSettings* settings = GameSettings::instance();
    check(settings->getSplashIndexMaxBytes() > 0 && settings->getSplashPictureMaxBytes() > 0);
    check(settings->getSplashPictureMaxSide() > 0);
    check(settings->getConnectTimeoutMs() > 0 && settings->getTotalTimeoutMs() > 0);
    GameSettings::deleteInstance();
    ZGUI::CrossPromotion::deleteInstance();
    ZGUI::CrossPromotion::instance()->packageIdentifier("goo");
    ZGUI::CrossPromotion::deleteInstance();
    return 0;
}
