#pragma once

#include "CommandList.h"
#include "GlConstants.h"
#include "Matrix4.h"
#include "RenderCommand.h"
#include "Vertex.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Texture;
class Viewport;

// What a triangle command asks to draw. Vertices are in design coordinates
// (origin bottom left); the renderer multiplies each by `modelView`.
struct TriangleBatch {
    const Vertex* vertices = nullptr;
    int vertexCount = 0;
    const uint16_t* indices = nullptr;
    int indexCount = 0;
};

// Where the renderer's ordered commands end up: a GPU or a software rasteriser.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    // Starts a frame: clears to opaque black.
    virtual void beginFrame(const Viewport& viewport) = 0;
    // Draws one triangle command with the viewport's current scissor.
    virtual void drawTriangles(const RenderCommand& command, const Viewport& viewport) = 0;
    virtual void endFrame(const Viewport& viewport) = 0;
};

// Collects a frame's commands and renders them in ascending order number
// (commands of equal order keep the order in which they were added). The commands
// of two frames are kept, the one queued and the one last rendered, and each frame
// refills the older one's in place: once warm, a frame allocates nothing.
class Renderer {
public:
    // Queues triangles; empty batches are ignored.
    void addTriangles(float order, Texture* texture, BlendPair blend, const TriangleBatch& batch,
                      const Matrix4& modelView);
    // Queues a callback.
    void addCustom(float order, std::function<void()> callback);

    // Renders the queued commands into the target, then keeps them as the last
    // frame (readable by tests) and starts an empty queue.
    void render(RenderTarget& target, Viewport& viewport);

    // The commands queued since the last render.
    CommandList pending() const { return {pending_.data(), pendingCount_}; }
    // The commands of the last rendered frame, in the order they were drawn.
    CommandList lastFrame() const { return {lastFrame_.data(), lastFrameCount_}; }

    // Drops the queued commands unrendered.
    void clearPending() { pendingCount_ = 0; }

private:
    // The next command to fill: a used one of an older frame when there is one.
    RenderCommand& nextCommand();

    std::vector<RenderCommand> pending_; // the first pendingCount_ are queued
    size_t pendingCount_ = 0;
    std::vector<RenderCommand> lastFrame_; // the first lastFrameCount_ were drawn
    size_t lastFrameCount_ = 0;
};

} // namespace eng
