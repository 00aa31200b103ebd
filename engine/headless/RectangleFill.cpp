#include "RectangleFill.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The first pixel whose centre is at or after the fixed-point position.
int64_t firstCentreFrom(int64_t position) {
    int64_t n = position - kSubPixel / 2;
    return n >= 0 ? (n + kSubPixel - 1) / kSubPixel : -((-n) / kSubPixel);
}

int64_t centreOf(int pixel) {
    return int64_t(pixel) * kSubPixel + kSubPixel / 2;
}

// Whole texels a run of pixels takes.
struct TexelRun {
    int first = 0, step = 0;
};

// Whether texel coordinates start + step * i, i in [0, count), all lie within
// a small slack of texel centres one texel apart (linear filtering then
// reads those texels alone, as nearest does).
std::optional<TexelRun> onTexelCentres(double start, double step, int count) {
    constexpr double kSlack = 1.0 / 1024; // texels; the filter's fractions have 12 bits
    constexpr double kLargest = 1 << 30;
    const double first = start - 0.5;
    const double nearest = std::round(first);
    const bool onCentres = std::abs(std::abs(step) - 1) * count <= kSlack && std::abs(first - nearest) <= kSlack &&
                           std::abs(nearest) <= kLargest; // false for coordinates that are not numbers
    if (!onCentres) {
        return std::nullopt;
    }
    return TexelRun{int(nearest), step > 0 ? 1 : -1};
}

bool at(const ScreenVertex& p, int64_t x, int64_t y) {
    return p.x == x && p.y == y;
}

} // namespace

RectangleFill::RectangleFill(const ScreenVertex& topLeft, const ScreenVertex& bottomRight)
    : x0_(topLeft.x), y0_(topLeft.y), x1_(bottomRight.x), y1_(bottomRight.y), u0_(topLeft.u),
      v0_(topLeft.v), u1_(bottomRight.u), v1_(bottomRight.v), colour_(topLeft.colour) {}

std::optional<RectangleFill> RectangleFill::match(const std::array<const ScreenVertex*, 6>& triangles) {
    if (std::find(triangles.begin(), triangles.end(), nullptr) != triangles.end()) {
        return std::nullopt;
    }
    // The two vertices both triangles use (the diagonal) and the one each has alone.
    const ScreenVertex* shared[2] = {};
    const ScreenVertex* own[2] = {};
    int sharedCount = 0;
    for (int i = 0; i < 3; ++i) {
        const ScreenVertex* p = triangles[size_t(i)];
        if (p == triangles[3] || p == triangles[4] || p == triangles[5]) {
            if (sharedCount == 2) {
                return std::nullopt;
            }
            shared[sharedCount++] = p;
        } else {
            own[0] = p;
        }
    }
    for (int i = 3; i < 6; ++i) {
        const ScreenVertex* p = triangles[size_t(i)];
        if (p != shared[0] && p != shared[1]) {
            own[1] = p;
        }
    }
    if (sharedCount != 2 || !own[0] || !own[1]) {
        return std::nullopt;
    }
    const ScreenVertex& p = *shared[0];
    const ScreenVertex& q = *shared[1];
    if (p.x == q.x || p.y == q.y) {
        return std::nullopt;
    }
    // The corner below or above p (same x) and the one beside it (same y).
    const bool ownFirstUnderP = at(*own[0], p.x, q.y) && at(*own[1], q.x, p.y);
    if (!ownFirstUnderP && !(at(*own[1], p.x, q.y) && at(*own[0], q.x, p.y))) {
        return std::nullopt;
    }
    const ScreenVertex& sameX = ownFirstUnderP ? *own[0] : *own[1];
    const ScreenVertex& sameY = ownFirstUnderP ? *own[1] : *own[0];
    const bool oneColour = p.colour == q.colour && p.colour == sameX.colour && p.colour == sameY.colour;
    const bool alongAxes = p.u == sameX.u && q.u == sameY.u && p.v == sameY.v && q.v == sameX.v;
    if (!oneColour || !alongAxes) {
        return std::nullopt;
    }
    ScreenVertex topLeft = p, bottomRight = q;
    if (q.x < p.x) {
        std::swap(topLeft.x, bottomRight.x);
        std::swap(topLeft.u, bottomRight.u);
    }
    if (q.y < p.y) {
        std::swap(topLeft.y, bottomRight.y);
        std::swap(topLeft.v, bottomRight.v);
    }
    return RectangleFill(topLeft, bottomRight);
}

void RectangleFill::draw(const ClipBox& clip, SpanPainter& painter, const TextureSampler* sampler) const {
    const int px0 = int(std::max<int64_t>(clip.x0, firstCentreFrom(x0_)));
    const int px1 = int(std::min<int64_t>(clip.x1, firstCentreFrom(x1_)));
    const int py0 = int(std::max<int64_t>(clip.y0, firstCentreFrom(y0_)));
    const int py1 = int(std::min<int64_t>(clip.y1, firstCentreFrom(y1_)));
    if (px0 >= px1 || py0 >= py1) {
        return;
    }
    // Texture coordinates per pixel, and at the first pixel's centre.
    const double dudx = double(u1_ - u0_) * double(kSubPixel) / double(x1_ - x0_);
    const double dvdy = double(v1_ - v0_) * double(kSubPixel) / double(y1_ - y0_);
    const double u = u0_ + double(centreOf(px0) - x0_) / double(kSubPixel) * dudx;
    const double v = v0_ + double(centreOf(py0) - y0_) / double(kSubPixel) * dvdy;
    painter.setFlatColour(colour_);
    painter.setTextureSteps(dudx, 0, 0, dvdy);
    if (sampler) {
        const double w = sampler->width(), h = sampler->height();
        const std::optional<TexelRun> across = onTexelCentres(u * w, dudx * w, px1 - px0);
        const std::optional<TexelRun> down = onTexelCentres(v * h, dvdy * h, py1 - py0);
        if (across && down) {
            for (int py = py0, texelY = down->first; py < py1; ++py, texelY += down->step) {
                painter.paintTexelRun(px0, py, px1 - px0, across->first, across->step, texelY);
            }
            return;
        }
    }
    PixelAttributes step;
    step.u = float(dudx);
    for (int py = py0; py < py1; ++py) {
        PixelAttributes start;
        start.u = float(u);
        start.v = float(v + double(py - py0) * dvdy);
        painter.paint(px0, py, px1 - px0, start, step);
    }
}

} // namespace eng
