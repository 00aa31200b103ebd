/*
 * Supplies NagScreen with a Product whose store link depends on the device.
 */
#include "NagScreenWexlo.h"

#include "CrossPromotion.h"
#include "Manager.h"
#include "Options.h"

namespace {

NagScreen::Product promoted() {
    const ZGUI::CrossPromotion* links = ZGUI::CrossPromotion::instance();
    // The phone link is taken where isIPodIPhone holds, the tablet link otherwise; openTrailer is
    // null.
    return {"nagscreenwexlo", "nagscreenwexlo",
            "nagwexlotext",   Options::isIPodIPhone() ? links->wexloPhoneStore : links->wexloTabletStore,
            std::string(),    &ZGUI::Manager::buyWexloButtonPressed,
            nullptr};
}

} // namespace

NagScreenWexlo::NagScreenWexlo() : NagScreen(promoted()) {}
