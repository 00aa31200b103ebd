/*
 * Builds a director on the headless back end, opens it at the asked size and draws frames of one
 * fixed length on demand.
 */
#include "HeadlessDirector.h"

#include "FileSystem.h"
#include "HeadlessBackend.h"
#include "UrlOpener.h"
#include "View.h"

namespace goo_test {

HeadlessDirector::HeadlessDirector(int frameWidth, int frameHeight)
    : writable_("goowritable"),
      director_(std::make_unique<eng::Director>(std::make_unique<eng::HeadlessBackend>())) {
    director_->backend().open(*director_, frameWidth, frameHeight);
    director_->setView(std::make_unique<eng::View>(float(frameWidth), float(frameHeight)));
    director_->urls().setRecordOnly(true);
    director_->files().setWritablePath(writable_.path());
}

eng::SoftwareRasteriser& HeadlessDirector::rasteriser() {
    // The cast holds because the constructor gives the director a HeadlessBackend. After reset()
    // there is no director, so neither this nor frame() may be called.
    return static_cast<eng::HeadlessBackend&>(director_->backend()).rasteriser();
}

void HeadlessDirector::frame() {
    director_->drawFrame(eng::HeadlessBackend::kFrameSeconds);
}

} // namespace goo_test
