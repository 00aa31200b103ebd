/*
 * Converts colours between RGB and HSV by dividing the hue circle into sixths, with a shared
 * tolerance below which a colour counts as grey.
 */
#include "ZGUIColor.h"

#include <algorithm>
#include <cmath>

namespace ZGUI {

namespace {

constexpr double kTolerance = 0.001;

} // namespace

void RGBToHSV(double r, double g, double b, double& h, double& s, double& v) {
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double delta = high - low;
    v = high;
    // Also keeps the two divisions below away from a zero divisor.
    if (high < kTolerance || delta < kTolerance) {
        h = 0;
        s = 0;
        return;
    }
    s = delta / high;
    double sixths;
    if (r == high) {
        sixths = (g - b) / delta;
    } else if (g == high) {
        sixths = 2 + (b - r) / delta;
    } else {
        sixths = 4 + (r - g) / delta;
    }
    h = sixths / 6;
    // Red highest with blue above green gives a negative hue: (1, 0, 0.5) gives -0.5 sixths, about
    // -0.083, which wraps to 0.917.
    if (h < 0) {
        h += 1;
    }
}

void HSVToRGB(double h, double s, double v, double& r, double& g, double& b) {
    if (s < kTolerance) {
        r = g = b = v;
        return;
    }
    // Any finite hue wraps into one turn, so -0.25 acts as 0.75. A non-finite one becomes 0,
    // because converting it to int would be undefined.
    double sixths = std::isfinite(h) ? (h - std::floor(h)) * 6 : 0;
    if (sixths >= 6) {
        sixths = 0; // a hue a hair below 1 rounds up to 6 sixths
    }
    const int sector = int(sixths); // 0..5
    const double f = sixths - sector;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    // Red, green and blue of each sixth of the hue circle.
    const double sectors[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    r = sectors[sector][0];
    g = sectors[sector][1];
    b = sectors[sector][2];
}

} // namespace ZGUI
