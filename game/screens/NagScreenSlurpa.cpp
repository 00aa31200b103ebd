/*
 * Supplies NagScreen with a Product that has a store function but no trailer function.
 */
#include "NagScreenSlurpa.h"

#include "CrossPromotion.h"
#include "Manager.h"

namespace {

NagScreen::Product promoted() {
    const ZGUI::CrossPromotion* links = ZGUI::CrossPromotion::instance();
    // The last field, openTrailer, is null; buttonReleased tests it before calling.
    return {"nagscreenslurpa",
            "nagscreenslurpa",
            "nagslurpatext",
            links->slurpaStore,
            std::string(),
            &ZGUI::Manager::slurpaBuyButtonPressed,
            nullptr};
}

} // namespace

NagScreenSlurpa::NagScreenSlurpa() : NagScreen(promoted()) {}
