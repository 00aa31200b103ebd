/*
 * Accepts a screen size only when both sides are positive, otherwise keeping the old pair, and
 * turns negative insets into 0.
 */
#include "Device.h"

namespace eng {

void Device::setScreenSize(int width, int height) {
    if (width > 0 && height > 0) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
}

void Device::setInsets(int waterfall, int safe) {
    waterfallInset_ = waterfall > 0 ? waterfall : 0;
    safeInset_ = safe > 0 ? safe : 0;
}

bool Device::isApplicationInstalled(const std::string&) const {
    return false;
}

} // namespace eng
