/*
 * Turns a triangle's three vertices into attribute values and per-pixel steps by weighting the
 * vertices. The constructor divides by the area, so it must not be zero.
 */
#include "AttributePlanes.h"

namespace eng {

namespace {

PixelAttributes attributesOf(const ScreenVertex& p) {
    return {p.u, p.v, float(p.colour.r), float(p.colour.g), float(p.colour.b), float(p.colour.a)};
}

} // namespace

AttributePlanes::AttributePlanes(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                                 int64_t area)
    : a_(attributesOf(a)), b_(attributesOf(b)), c_(attributesOf(c)), invArea_(1.0 / double(area)), area_(area) {
    // d(weight)/dx and d(weight)/dy of each vertex, per pixel.
    const double s = double(kSubPixel) * invArea_;
    // Each weight changes linearly with position, so one step holds for the whole triangle. The
    // three weights of a step cancel out, leaving an attribute that is equal at all vertices with
    // no step beyond rounding.
    across_ = combine(double(b.y - c.y) * s, double(c.y - a.y) * s, double(a.y - b.y) * s);
    down_ = combine(double(c.x - b.x) * s, double(a.x - c.x) * s, double(b.x - a.x) * s);
}

PixelAttributes AttributePlanes::combine(double la, double lb, double lc) const {
    auto mix = [&](float PixelAttributes::*field) { return float(a_.*field * la + b_.*field * lb + c_.*field * lc); };
    return {mix(&PixelAttributes::u), mix(&PixelAttributes::v), mix(&PixelAttributes::r),
            mix(&PixelAttributes::g), mix(&PixelAttributes::b), mix(&PixelAttributes::a)};
}

} // namespace eng
