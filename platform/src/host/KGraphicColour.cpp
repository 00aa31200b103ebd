/*
 * Clamps colour parts, multiplies them by alpha and truncates to bytes.
 */
#include "KGraphicColour.h"

namespace {

uint8_t toByte(float unitValue) {
    return uint8_t(unitValue * 255.0f);
}

} // namespace

float KGraphicColour::clampUnit(float value) {
    // Not-a-number fails every comparison, so the negated test catches it too.
    if (!(value > 0)) {
        return 0;
    }
    return value < 1 ? value : 1;
}

KGraphicColour KGraphicColour::premultiplied(float r, float g, float b, float a) {
    float alpha = clampUnit(a);
    return {toByte(clampUnit(r) * alpha), toByte(clampUnit(g) * alpha), toByte(clampUnit(b) * alpha),
            toByte(alpha)};
}
