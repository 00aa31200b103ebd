#pragma once

#include "PixelAttributes.h"
#include "ScreenVertex.h"

#include <cstdint>

namespace eng {

// The attribute planes of a triangle: the attributes at a pixel from the
// vertices' weights (their edge functions), and their steps across and down
// a pixel.
class AttributePlanes {
public:
    // `area` is twice the triangle's area on the sub-pixel grid, positive for a, b, c as wound.
    AttributePlanes(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, int64_t area);

    const PixelAttributes& across() const { return across_; }
    const PixelAttributes& down() const { return down_; }
    // At a point whose exact weights for a and b are wa and wb.
    PixelAttributes at(int64_t wa, int64_t wb) const {
        return combine(double(wa) * invArea_, double(wb) * invArea_, double(area_ - wa - wb) * invArea_);
    }

private:
    PixelAttributes combine(double la, double lb, double lc) const;

    PixelAttributes a_, b_, c_, across_, down_;
    double invArea_;
    int64_t area_;
};

} // namespace eng
