#pragma once

#include "GlConstants.h"
#include "Matrix4.h"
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

// One command of a frame, as recorded by the renderer. Triangle commands own a
// copy of their vertices and indices, so the caller's buffers may be reused at once.
struct RenderCommand {
    enum class Kind { Triangles, Custom };
    Kind kind = Kind::Triangles;
    float order = 0;
    // Triangles only:
    Texture* texture = nullptr; // not owned; must live until the frame is rendered
    BlendPair blend;
    Matrix4 modelView = Matrix4::identity();
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    // Custom only: run in order during rendering (the game switches the scissor this way).
    std::function<void()> callback;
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
// (commands of equal order keep the order in which they were added).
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
    const std::vector<RenderCommand>& pending() const { return pending_; }
    // The commands of the last rendered frame, in the order they were drawn.
    const std::vector<RenderCommand>& lastFrame() const { return lastFrame_; }

    // Drops the queued commands unrendered.
    void clearPending() { pending_.clear(); }

private:
    std::vector<RenderCommand> pending_;
    std::vector<RenderCommand> lastFrame_;
};

} // namespace eng
