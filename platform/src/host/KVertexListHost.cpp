/*
 * Keeps a triangle strip as indexed triangles and fills in its vertices one property at a time.
 * setNumVertices() has to come first, because the setters go through vertex(), which yields
 * nothing for an index outside the current count.
 */
#include "KVertexListHost.h"

#include "KGraphic.h"
#include "KGraphicColour.h"

#include <algorithm>

namespace {

int stripIndexCount(int vertexCount) {
    // 4 vertices give 6 indices, which is 2 triangles; 2 vertices or fewer give 0.
    return std::max(3 * vertexCount - 6, 0);
}

} // namespace

void KVertexListHost::setNumVertices(int count) {
    if (count > kMaxVertices) {
        return;
    }
    count = std::max(count, 0);
    int indexCount = stripIndexCount(count);
    // A triangle's indices depend only on its place in the strip, so those already written stay
    // right for any count within the capacity.
    if (count <= triangles_.vertexCapacity()) {
        triangles_.setCounts(count, indexCount);
        return;
    }
    triangles_.allocate(count, indexCount);
    std::vector<uint16_t>& indices = triangles_.indices();
    for (int j = 0; j + 2 < count; ++j) {
        // Odd triangles swap their last two corners so that all keep one winding: 4 vertices give
        // (0, 1, 2) and (1, 3, 2).
        bool even = j % 2 == 0;
        indices[size_t(3 * j)] = uint16_t(j);
        indices[size_t(3 * j + 1)] = uint16_t(even ? j + 1 : j + 2);
        indices[size_t(3 * j + 2)] = uint16_t(even ? j + 2 : j + 1);
    }
}

eng::Vertex* KVertexListHost::vertex(int index) {
    if (index < 0 || index >= triangles_.vertexCount()) {
        return nullptr;
    }
    return &triangles_.vertices()[size_t(index)];
}

void KVertexListHost::setVertexPos(int index, float x, float y) {
    if (eng::Vertex* v = vertex(index)) {
        v->x = x;
        v->y = -y;
        v->z = 0;
    }
}

void KVertexListHost::setColour(int index, float r, float g, float b, float a) {
    if (eng::Vertex* v = vertex(index)) {
        KGraphicColour c = KGraphicColour::premultiplied(r, g, b, a);
        v->r = c.r;
        v->g = c.g;
        v->b = c.b;
        v->a = c.a;
    }
}

void KVertexListHost::setSource(int index, KGraphic* picture, float u, float v) {
    eng::Vertex* target = vertex(index);
    if (!target || !picture || !(picture->getWidth() > 0) || !(picture->getHeight() > 0)) {
        return;
    }
    // Over the drawing size: the surface size divided by the picture's scale.
    target->u = u / picture->getWidth();
    target->v = v / picture->getHeight();
}
