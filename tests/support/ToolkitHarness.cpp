#include "ToolkitHarness.h"

#include "Cheats.h"
#include "KMiscTools.h"
#include "Manager.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "SplashAds.h"

namespace goo_test {

ToolkitHarness::ToolkitHarness(int width, int height)
    : director(width, height), savedTablet_(ZGUI::Manager::isIPad) {
    ZGUI::Manager::isIPad = true;
    KMiscTools::cleanup();
    KMiscTools::initMiscTools();
    ZGUI::Manager::createKWindow();
    Options::instance();
    manager_ = ZGUI::Manager::instance();
}

ToolkitHarness::~ToolkitHarness() {
    Options::deleteInstance();
    Cheats::deleteInstance();
    NewMusicSystem::deleteInstance();
    ZGUI::SplashAds::deleteInstance();
    ZGUI::Manager::deleteInstance();
    KMiscTools::cleanup();
    ZGUI::Manager::isIPad = savedTablet_;
}

ZGUI::Window* ToolkitHarness::root() {
    return manager_->getRoot();
}

void ToolkitHarness::update(double seconds) {
    KMiscTools::incrementMillisecondsBySeconds(seconds);
    manager_->update();
}

} // namespace goo_test
