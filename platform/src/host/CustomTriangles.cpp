/*
 * Sizes the triangle arrays and hands out their used part as raw pointers, without copying.
 */
#include "CustomTriangles.h"

#include <algorithm>

void CustomTriangles::allocate(int vertexCount, int indexCount) {
    vertices_.assign(size_t(std::max(vertexCount, 0)), eng::Vertex{});
    indices_.assign(size_t(std::max(indexCount, 0)), 0);
    // Must follow both assigns, because the counts are clamped to the new sizes: (-1, 6) gives 0
    // and 6.
    setCounts(vertexCount, indexCount);
}

void CustomTriangles::setCounts(int vertexCount, int indexCount) {
    vertexCount_ = std::clamp(vertexCount, 0, int(vertices_.size()));
    indexCount_ = std::clamp(indexCount, 0, int(indices_.size()));
}

eng::TriangleBatch CustomTriangles::batch() const {
    return {vertices_.data(), vertexCount_, indices_.data(), indexCount_};
}
