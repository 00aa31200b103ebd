#pragma once

#include "CustomTriangles.h"
#include "KVertexList.h"

// The engine-backed vertex list: one triangle set whose arrays grow to the
// largest count asked for and are kept when the count is lowered.
class KVertexListHost : public KVertexList {
public:
    // Counts above this cannot be indexed with 16 bits and are refused.
    static constexpr int kMaxVertices = 65536;

    // Vertex count n and index count 3n - 6 (none below 3 vertices). Above the
    // largest count so far, the arrays are made again, zeroed, with the strip's
    // indices: triangle j is (j, j+1, j+2) for even j, (j, j+2, j+1) for odd j.
    // Negative counts count as 0; counts above kMaxVertices are refused.
    void setNumVertices(int count) override;
    void setVertexPos(int index, float x, float y) override;
    void setColour(int index, float r, float g, float b, float a) override;
    // (u, v) over the picture's drawing size; nothing without a picture of some size.
    void setSource(int index, KGraphic* picture, float u, float v) override;
    int getNumVertices() override { return triangles_.vertexCount(); }

    // The strip as it stands.
    const CustomTriangles& getTriangles() const { return triangles_; }

private:
    eng::Vertex* vertex(int index);

    CustomTriangles triangles_;
};
