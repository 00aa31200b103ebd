/*
 * Builds a frame loop on the headless back end, with URLs only recorded and files written to a
 * temporary folder, and steps it by a fixed time.
 */
#include "HeadlessFrameLoop.h"

#include "FileSystem.h"
#include "HeadlessBackend.h"
#include "UrlOpener.h"
#include "Viewport.h"

namespace goo_test {

HeadlessFrameLoop::HeadlessFrameLoop(int frameWidth, int frameHeight)
    : writable_("goowritable"),
      frameLoop_(std::make_unique<eng::FrameLoop>(std::make_unique<eng::HeadlessBackend>())) {
    frameLoop_->backend().open(*frameLoop_, frameWidth, frameHeight);
    frameLoop_->setViewport(std::make_unique<eng::Viewport>(float(frameWidth), float(frameHeight)));
    frameLoop_->urls().setRecordOnly(true);
    frameLoop_->files().setWritablePath(writable_.path());
}

eng::SoftwareRasteriser& HeadlessFrameLoop::rasteriser() {
    // The cast relies on the constructor having made the back end a HeadlessBackend; calling this
    // after reset() would dereference null.
    return static_cast<eng::HeadlessBackend&>(frameLoop_->backend()).rasteriser();
}

void HeadlessFrameLoop::frame() {
    frameLoop_->drawFrame(eng::HeadlessBackend::kFrameSeconds);
}

} // namespace goo_test
