#pragma once

#include "ClipBox.h"
#include "ScreenVertex.h"
#include "SpanPainter.h"
#include "TextureSampler.h"

#include <array>
#include <optional>

namespace eng {

// Two triangles sharing a diagonal that make an axis-aligned rectangle of one
// colour, its texture coordinates following the axes (u along x, v along y):
// a sprite's quad. Drawn row by row over the pixels whose centres it covers
// (left and top edges in, as the top-left rule gives the two triangles), and,
// where the pixel centres sit on texel centres one texel apart, by fetching
// those texels directly, since then every filter gives just them.
class RectangleFill {
public:
    // The rectangle the triangles (first three vertices, then three more; null
    // for a bad index) make, if they make one.
    static std::optional<RectangleFill> match(const std::array<const ScreenVertex*, 6>& triangles);

    void draw(const ClipBox& clip, SpanPainter& painter, const TextureSampler* sampler) const;

private:
    RectangleFill(const ScreenVertex& topLeft, const ScreenVertex& bottomRight);

    int64_t x0_, y0_, x1_, y1_; // fixed point, x0 < x1 and y0 < y1 (rows down)
    float u0_, v0_, u1_, v1_;   // at x0 / y0 and x1 / y1
    Rgba8 colour_;
};

} // namespace eng
