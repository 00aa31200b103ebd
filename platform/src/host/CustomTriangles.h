#pragma once

#include "Renderer.h"
#include "Vertex.h"

#include <cstdint>
#include <vector>

// One triangle set: vertices and indices with the counts in use, which may be
// fewer than the arrays hold (lowering a count keeps the arrays).
class CustomTriangles {
public:
    // Vertex and index arrays of these sizes, zeroed; both counts set to them.
    void allocate(int vertexCount, int indexCount);
    // Sets the counts in use, each at most the array's size.
    void setCounts(int vertexCount, int indexCount);

    int vertexCount() const { return vertexCount_; }
    int indexCount() const { return indexCount_; }
    int vertexCapacity() const { return int(vertices_.size()); }
    std::vector<eng::Vertex>& vertices() { return vertices_; }
    const std::vector<eng::Vertex>& vertices() const { return vertices_; }
    std::vector<uint16_t>& indices() { return indices_; }
    const std::vector<uint16_t>& indices() const { return indices_; }

    // The counts in use as the renderer's batch; valid while this set is unchanged.
    eng::TriangleBatch batch() const;

private:
    std::vector<eng::Vertex> vertices_;
    std::vector<uint16_t> indices_;
    int vertexCount_ = 0;
    int indexCount_ = 0;
};
