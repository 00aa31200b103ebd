#pragma once

#include "DesignBox.h"
#include "GlConstants.h"
#include "Matrix4.h"
#include "PixelRect.h"
#include "Vertex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Texture;
class Viewport;
struct RenderCommand;

// Where a frame lands in the window, in whole frame pixels (origin bottom left).
struct GlFrameShape {
    int frameWidth = 0, frameHeight = 0;
    int areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0; // the letter-boxed design area
    float designWidth = 0, designHeight = 0;
    bool operator==(const GlFrameShape& other) const;

    PixelRect frame() const { return {0, 0, frameWidth, frameHeight}; }
    // The frame's pixels a triangle inside the box may draw.
    PixelRect touchedPixels(const DesignBox& box) const;
    // The frame's pixels a rectangle of the box surely draws.
    PixelRect coveredPixels(const DesignBox& box) const;

private:
    // The box's edges in frame pixels; false for an empty box or no design size.
    bool inFrame(const DesignBox& box, float& left, float& bottom, float& right, float& top) const;
};

// The GL state one draw call needs.
struct GlDrawState {
    uint32_t textureName = 0; // 0: untextured
    uint64_t textureRevision = 0;
    BlendPair blend;
    bool scissored = false;
    int scissorX = 0, scissorY = 0, scissorWidth = 0, scissorHeight = 0; // frame pixels
    Matrix4 modelView = Matrix4::identity();
    bool operator==(const GlDrawState& other) const;
    bool operator!=(const GlDrawState& other) const { return !(*this == other); }
};

// A run of the frame's indices drawn in one call with one state.
struct GlBatch {
    GlDrawState state;
    const Texture* texture = nullptr; // valid while the frame is being rendered only
    size_t firstIndex = 0;
    size_t indexCount = 0;
    DesignBox box; // of all its vertices, when the list moved them (the model-view matrix is identity)
    // The largest rectangle of the batch that hides what lies under it when its texture is opaque:
    // an axis-aligned quad of opaque vertices whose blend lets an opaque source replace the frame.
    DesignBox cover;
};

// One frame's triangle commands as the GL target draws them. Software GL pays
// for every draw call and state change, so consecutive commands of one texture,
// blend and scissor become one batch: their vertices are moved by their own
// (affine) model-view matrix here and share one vertex array and one index run.
// Two lists that compare equal draw the same pixels.
class GlDrawList {
public:
    // Empties the list for a frame of this viewport's shape.
    void begin(const Viewport& viewport);
    // Adds a command with the viewport's current scissor. False, adding nothing, when its
    // indices point past its vertices; commands with no whole triangle are skipped.
    bool add(const RenderCommand& command, const Viewport& viewport);

    const GlFrameShape& shape() const { return shape_; }
    const std::vector<GlBatch>& batches() const { return batches_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

    // Same shape, same batches, same vertices and indices.
    bool operator==(const GlDrawList& other) const;
    bool operator!=(const GlDrawList& other) const { return !(*this == other); }

private:
    GlFrameShape shape_;
    std::vector<GlBatch> batches_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

} // namespace eng
