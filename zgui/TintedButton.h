#pragma once

#include "Button.h"
#include "Colour.h"

namespace ZGUI {

// A button drawn in a tint per state; every tint starts opaque white.
class TintedButton : public Button {
public:
    ~TintedButton() override = default;

    void setUpColor(double r, double g, double b, double a);
    void setDownColor(double r, double g, double b, double a);
    void setOverColor(double r, double g, double b, double a);
    void setDisabledColor(double r, double g, double b, double a);

protected:
    TintedButton() = default;

    // The tint of the current state; the up tint for a state out of range.
    const Colour& currentTint() const { return tints[lookIndex()]; }

    Colour tints[4];
};

} // namespace ZGUI
