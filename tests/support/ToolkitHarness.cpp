/*
 * Brings the toolkit up headless and takes it down again, so that tests in one process start
 * alike. The state is global: singletons and a tablet flag, which the destructor deletes or
 * restores. A test steps time with update(), renders with drawFrame(), and only then reads the
 * picture through pixel() or saveFrame().
 */
#include "ToolkitHarness.h"

#include "Cheats.h"
#include "ContentSingletons.h"
#include "FileSystem.h"
#include "Image.h"
#include "KGraphicHost.h"
#include "KMiscTools.h"
#include "Manager.h"
#include "NewMusicSystem.h"
#include "Options.h"
#include "SoftwareRasteriser.h"
#include "SplashAds.h"
#include "Viewport.h"

namespace goo_test {

ToolkitHarness::ToolkitHarness(int width, int height, const std::string& contentFolder)
    : frameLoop(width, height), savedTablet_(ZGUI::Manager::isIPad) {
    if (!contentFolder.empty()) {
        // The content path is set before the singletons are made, so whatever they load comes from
        // this folder.
        frameLoop->files().setContentPath(contentFolder);
    }
    ZGUI::Manager::isIPad = true;
    // Clears what earlier code in the process may have left, so that nothing made under another
    // content folder is reused.
    deleteContentSingletons();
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
    deleteContentSingletons();
    ZGUI::SplashAds::deleteInstance();
    ZGUI::Manager::deleteInstance();
    KMiscTools::cleanup();
    ZGUI::Manager::isIPad = savedTablet_;
}

ZGUI::Window* ToolkitHarness::root() {
    return manager_->getRoot();
}

void ToolkitHarness::update(double seconds) {
    // The clock moves first, so the update sees the new time.
    KMiscTools::incrementMillisecondsBySeconds(seconds);
    manager_->update();
}

eng::SoftwareRasteriser& ToolkitHarness::rasteriser() {
    return frameLoop.rasteriser();
}

void ToolkitHarness::drawFrame() {
    // The frame start the frame driver makes, then the draw and the render.
    KGraphicHost::beginFrame(frameLoop->renderer());
    manager_->draw();
    rasteriser().setCapturing(true);
    frameLoop->renderer().render(rasteriser(), *frameLoop->viewport());
}

bool ToolkitHarness::saveFrame(const std::string& path) {
    const eng::SoftwareRasteriser& r = rasteriser();
    return eng::writePng(path, r.width(), r.height(), r.pixels());
}

const uint8_t* ToolkitHarness::pixel(int x, int y) {
    const eng::SoftwareRasteriser& r = rasteriser();
    // Four bytes per pixel: in a 1024-wide frame, (2, 1) starts at byte (1024 + 2) * 4 = 4104. The
    // pointer leads into the rasteriser's buffer, and x and y must lie inside the frame.
    return &r.pixels()[(size_t(y) * size_t(r.width()) + size_t(x)) * 4];
}

} // namespace goo_test
