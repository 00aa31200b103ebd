/*
 * Compares two draw lists triangle by triangle and gathers the corners of the changed ones into a
 * single design-space box, which the frame shape converts to window pixels. The make-up is checked
 * first because the loop uses one index list to read both vertex arrays.
 */
#include "GlDamage.h"

#include "GlDrawList.h"

#include <cstring>

namespace eng {

namespace {

bool sameVertex(const Vertex& a, const Vertex& b) {
    // Compares bits, so 0.0 and -0.0 count as a change, which only enlarges the damage.
    return std::memcmp(&a, &b, sizeof(Vertex)) == 0;
}

} // namespace

bool GlDamage::between(const GlDrawList& older, const GlDrawList& newer, PixelRect& damage) {
    const GlFrameShape& shape = newer.shape();
    const std::vector<GlBatch>& oldBatches = older.batches();
    const std::vector<GlBatch>& newBatches = newer.batches();
    const std::vector<uint32_t>& indices = newer.indices();
    // The negated comparisons also refuse a NaN design size.
    if (!(older.shape() == shape) || !(shape.designWidth > 0) || !(shape.designHeight > 0) ||
        oldBatches.size() != newBatches.size() || older.vertices().size() != newer.vertices().size() ||
        older.indices() != indices) {
        return false;
    }
    const Vertex* oldVertices = older.vertices().data();
    const Vertex* newVertices = newer.vertices().data();
    DesignBox box;
    auto addCorner = [&box](const Vertex& v) { box.add(v.x, v.y); };
    for (size_t b = 0; b < newBatches.size(); ++b) {
        const GlBatch& was = oldBatches[b];
        const GlBatch& is = newBatches[b];
        if (was.firstIndex != is.firstIndex || was.indexCount != is.indexCount) {
            return false;
        }
        const bool restyled = was.state != is.state;
        // A matrix left to GL (perspective) moves the vertices out of reach of this box.
        const bool placedByGl =
            !(was.state.modelView == Matrix4::identity()) || !(is.state.modelView == Matrix4::identity());
        for (size_t i = is.firstIndex; i + 2 < is.firstIndex + is.indexCount; i += 3) {
            const uint32_t* corners = &indices[i];
            bool changed = restyled;
            for (int c = 0; c < 3 && !changed; ++c) {
                changed = !sameVertex(oldVertices[corners[c]], newVertices[corners[c]]);
            }
            if (!changed) {
                continue;
            }
            // Tested only once a triangle has changed, so an unchanged perspective batch does not
            // force a full redraw.
            if (placedByGl) {
                return false;
            }
            // The old place must be repainted as well as the new: a move from x 0..10 to 20..30
            // damages 0..30.
            for (int c = 0; c < 3; ++c) {
                addCorner(oldVertices[corners[c]]);
                addCorner(newVertices[corners[c]]);
            }
        }
    }
    // With no changed triangle the box is still empty and yields an empty rectangle.
    damage = shape.touchedPixels(box);
    return true;
}

} // namespace eng
