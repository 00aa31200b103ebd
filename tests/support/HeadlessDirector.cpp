#include "HeadlessDirector.h"

#include "FileSystem.h"
#include "HeadlessBackend.h"
#include "TestPaths.h"
#include "UrlOpener.h"
#include "View.h"

namespace goo_test {

HeadlessDirector::HeadlessDirector(int frameWidth, int frameHeight)
    : director_(std::make_unique<eng::Director>(std::make_unique<eng::HeadlessBackend>())) {
    director_->backend().open(*director_, frameWidth, frameHeight);
    director_->setView(std::make_unique<eng::View>(float(frameWidth), float(frameHeight)));
    director_->urls().setRecordOnly(true);
    writable_ = makeTempDir("goowritable");
    director_->files().setWritablePath(writable_);
}

HeadlessDirector::~HeadlessDirector() {
    director_.reset();
    removeTree(writable_);
}

eng::SoftwareRasteriser& HeadlessDirector::rasteriser() {
    return static_cast<eng::HeadlessBackend&>(director_->backend()).rasteriser();
}

void HeadlessDirector::frame() {
    director_->drawFrame(eng::HeadlessBackend::kFrameSeconds);
}

} // namespace goo_test
