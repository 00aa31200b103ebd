/*
 * Supplies NagScreen with a Product that has both store and trailer, the links read from
 * CrossPromotion when the screen is constructed.
 */
#include "NagScreenGB2.h"

#include "CrossPromotion.h"
#include "Manager.h"

namespace {

NagScreen::Product promoted() {
    const ZGUI::CrossPromotion* links = ZGUI::CrossPromotion::instance();
    // The values must follow the field order of Product.
    return {"nagscreengb2",
            "nagscreengb2",
            "naggb2text",
            links->sequelStore,
            links->sequelTrailer,
            &ZGUI::Manager::gb2BuyButtonPressed,
            &ZGUI::Manager::gb2TrailerButtonPressed};
}

} // namespace

NagScreenGB2::NagScreenGB2() : NagScreen(promoted()) {}
