#pragma once

#include "ClipBox.h"
#include "ScreenVertex.h"
#include "SpanPainter.h"

namespace eng {

// Draws any triangle the way a GPU does: pixel centres sampled, integer edge
// functions (exact on the sub-pixel grid) and the top-left rule, so two
// triangles sharing an edge cover each pixel once. Each row's span is found
// once from the edges and handed to the painter with its attributes.
class TriangleFill {
public:
    TriangleFill(const ClipBox& clip, SpanPainter& painter) : clip_(clip), painter_(painter) {}

    void draw(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) const;

private:
    ClipBox clip_;
    SpanPainter& painter_;
};

} // namespace eng
