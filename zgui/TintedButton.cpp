/*
 * Each setter narrows its components to float and stores them in its state's slot of tints,
 * unclamped; currentTint() reads the slot, so a change shows the next time the button is drawn.
 */
#include "TintedButton.h"

namespace ZGUI {

void TintedButton::setUpColor(double r, double g, double b, double a) {
    tints[STATE_UP] = Colour(float(r), float(g), float(b), float(a));
}

void TintedButton::setDownColor(double r, double g, double b, double a) {
    tints[STATE_DOWN] = Colour(float(r), float(g), float(b), float(a));
}

void TintedButton::setOverColor(double r, double g, double b, double a) {
    tints[STATE_OVER] = Colour(float(r), float(g), float(b), float(a));
}

void TintedButton::setDisabledColor(double r, double g, double b, double a) {
    tints[STATE_DISABLED] = Colour(float(r), float(g), float(b), float(a));
}

} // namespace ZGUI
