/*
 * Runs the splash download as a small state machine. The constructor requests the index; update
 * polls the current request and, when it is done, hands the contents to parseInfoXML or makeImage
 * according to state_. parseInfoXML either starts the picture request or ends in SPLASH_NOTHING,
 * and makeImage ends in SPLASH_READY or SPLASH_FAILED. Both downloads share request_, so one is
 * dropped before the next begins.
 */
#include "SplashAds.h"

#include "GameSettings.h"
#include "HttpRequest.h"
#include "KCore.h"
#include "KGraphic.h"
#include "KWindow.h"
#include "Manager.h"
#include "Options.h"
#include "Pathnames.h"
#include "SplashIndex.h"
#include "SplashPicture.h"

#include <algorithm>

namespace ZGUI {

SplashAds* SplashAds::pinstance_ = nullptr;

SplashAds* SplashAds::instance() {
    if (!pinstance_) {
        pinstance_ = new SplashAds();
    }
    return pinstance_;
}

void SplashAds::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

SplashAds::SplashAds()
    : target_(Options::isIPad()), serverBase_(GameSettings::instance()->getSplashServer()),
      recordPath_(Pathnames::instance()->getPreferences() + "splashads.xml"),
      indexMaxBytes_(GameSettings::instance()->getSplashIndexMaxBytes()),
      pictureMaxBytes_(GameSettings::instance()->getSplashPictureMaxBytes()),
      pictureMaxSide_(screenPictureSide(GameSettings::instance()->getSplashPictureMaxSide())) {
    // The record is read before any request starts, because the choice made from the index
    // consults it.
    readXML();
    // No address: nothing is ever requested.
    if (Options::instance()->getRunNumber() >= 2 && !serverBase_.empty()) {
        startLoad();
    }
}

// Defined here, where HttpRequest and KGraphic are complete types, as their unique_ptr members
// require.
SplashAds::~SplashAds() = default;

int SplashAds::screenPictureSide(int configured) {
    KWindow* window = Manager::classWindow;
    const long longer = window ? std::max(window->getDesktopWidth(), window->getDesktopHeight()) : 0;
    if (longer <= 0) {
        return configured;
    }
    // The screen's longer side rounded up to a power of two: a splash needs no more.
    int side = 1;
    // For a 1920 x 1080 desktop the side stops at 2048; with a configured limit of 1000 it stops
    // at 1024 and the final min brings it down to 1000.
    while (side < longer && side < configured) {
        side *= 2;
    }
    return std::min(side, configured);
}

const SplashButton* SplashAds::getButton(int i) const {
    // The lower bound is tested before the cast, which would turn a negative index into a huge
    // one.
    return i >= 0 && i < getNumButtons() ? &buttons_[size_t(i)] : nullptr;
}

void SplashAds::readXML() {
    records_.readXML(recordPath_);
}

void SplashAds::writeXML() {
    records_.writeXML(recordPath_);
}

void SplashAds::startLoad() {
    fetch(infoFile_, indexMaxBytes_, HttpRequest::MODE_STRING, SPLASH_LOADING_INFO);
}

void SplashAds::fetch(const std::string& file, size_t maxBytes, int mode, int loadingState) {
    request_ = std::make_unique<HttpRequest>();
    request_->setMaxBodyBytes(maxBytes);
    request_->submitGet(serverBase_ + file, mode);
    state_ = loadingState;
}

void SplashAds::parseInfoXML(const std::string& text) {
    SplashChoice choice = SplashIndex::parseInfoXML(text, indexMaxBytes_, target_, records_);
    // Dropped before fetch below stores the picture's request in the same member; a reset after it
    // would destroy the new request.
    request_.reset();
    if (choice.chosen) {
        buttons_ = std::move(choice.buttons);
        imageLink_ = choice.imageLink;
        chosenName_ = choice.name;
        fetch(imageLink_, pictureMaxBytes_, HttpRequest::MODE_BYTES, SPLASH_LOADING_IMAGE);
    } else {
        state_ = SPLASH_NOTHING;
    }
    // An index that was refused has an empty list, which must not be mistaken for a valid index
    // that names no splashes.
    if (choice.parsed) {
        records_.keepOnly(choice.listed);
    }
    // Called even when nothing was chosen or parsed, and after keepOnly, because it also writes
    // the record to disk.
    messageNotShowing(choice.notShown);
}

void SplashAds::messageNotShowing(const std::vector<std::string>& names) {
    records_.messageNotShowing(names);
    writeXML();
}

void SplashAds::update() {
    if (state_ != SPLASH_LOADING_INFO && state_ != SPLASH_LOADING_IMAGE) {
        return;
    }
    request_->update();
    const int status = request_->getStatus();
    if (status == HttpRequest::STATUS_FAILED) {
        request_.reset();
        state_ = SPLASH_FAILED;
        return;
    }
    // Still loading: the state stays as it is and the next update polls again.
    if (status != HttpRequest::STATUS_DONE) {
        return;
    }
    if (state_ == SPLASH_LOADING_INFO) {
        parseInfoXML(request_->getContentsString());
    } else {
        makeImage();
    }
}

void SplashAds::makeImage() {
    int length = 0;
    // The bytes now belong to this method, so the request can go before they are decoded.
    std::unique_ptr<unsigned char[]> bytes = request_->getContentsDataAndOwnership(length);
    request_.reset();
    std::vector<unsigned int> pixels;
    int width = 0;
    int height = 0;
    // Failure is assumed up front, so the early returns below need not set it; the last line
    // replaces it once the picture is in place.
    state_ = SPLASH_FAILED;
    if (!SplashPicture::decode(bytes.get(), size_t(length), pictureMaxSide_, pixels, width, height)) {
        return;
    }
    std::unique_ptr<KGraphic> image(KCore::createKGraphic());
    if (!image || !image->makePictureFromArray(pixels.data(), width, height, true, true, false, nullptr)) {
        KCore::logMessage("splash picture could not be made");
        return;
    }
    image->setTextureQuality(true);
    splashImage_ = std::move(image);
    state_ = SPLASH_READY;
}

void SplashAds::messageShowing() {
    // Leaving SPLASH_READY makes foundSplashToShow false, so the same splash is not offered twice.
    state_ = SPLASH_SHOWING;
    records_.messageShowing(chosenName_);
    writeXML();
}

void SplashAds::deleteImage() {
    splashImage_.reset();
    // In this state update returns at once, so no later step can bring a picture back.
    state_ = SPLASH_NOTHING;
}

} // namespace ZGUI
