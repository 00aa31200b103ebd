#include "SplashAds.h"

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

} // namespace ZGUI
