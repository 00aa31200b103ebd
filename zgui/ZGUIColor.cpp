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
    if (h < 0) {
        h += 1;
    }
}

void HSVToRGB(double h, double s, double v, double& r, double& g, double& b) {
    if (s < kTolerance) {
        r = g = b = v;
        return;
    }
    double sixths = std::isfinite(h) ? (h - std::floor(h)) * 6 : 0;
    if (sixths >= 6) {
        sixths = 0; // a hue a hair below 1 rounds up to 6 sixths
    }
    const int sector = int(sixths);
    const double f = sixths - sector;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        r = v, g = t, b = p;
        break;
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    default:
        r = v, g = p, b = q;
        break;
    }
}

} // namespace ZGUI
