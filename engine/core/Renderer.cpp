#include "Renderer.h"

#include "Viewport.h"

#include <algorithm>

namespace eng {

RenderCommand& Renderer::nextCommand() {
    if (pendingCount_ == pending_.size()) {
        pending_.emplace_back();
    }
    return pending_[pendingCount_++];
}

void Renderer::addTriangles(float order, Texture* texture, BlendPair blend, const TriangleBatch& batch,
                            const Matrix4& modelView) {
    if (!batch.vertices || !batch.indices || batch.vertexCount <= 0 || batch.indexCount <= 0) {
        return;
    }
    RenderCommand& command = nextCommand();
    command.kind = RenderCommand::Kind::Triangles;
    command.order = order;
    command.texture = texture;
    command.blend = blend;
    command.modelView = modelView;
    // assign() keeps the room the command's buffers had in an older frame.
    command.vertices.assign(batch.vertices, batch.vertices + batch.vertexCount);
    command.indices.assign(batch.indices, batch.indices + batch.indexCount);
    command.callback = nullptr;
}

void Renderer::addCustom(float order, std::function<void()> callback) {
    RenderCommand& command = nextCommand();
    command.kind = RenderCommand::Kind::Custom;
    command.order = order;
    command.texture = nullptr;
    command.vertices.clear();
    command.indices.clear();
    command.callback = std::move(callback);
}

void Renderer::render(RenderTarget& target, Viewport& viewport) {
    // The queued commands become the frame drawn; the older frame's commands take the
    // queue, so that commands queued by a callback belong to the next frame.
    std::swap(pending_, lastFrame_);
    lastFrameCount_ = pendingCount_;
    pendingCount_ = 0;
    const auto first = lastFrame_.begin(), last = lastFrame_.begin() + std::ptrdiff_t(lastFrameCount_);
    auto byOrder = [](const RenderCommand& a, const RenderCommand& b) { return a.order < b.order; };
    // The game queues in order almost always; moving whole commands to sort is the costly part.
    if (!std::is_sorted(first, last, byOrder)) {
        std::stable_sort(first, last, byOrder);
    }
    target.beginFrame(viewport);
    for (auto it = first; it != last; ++it) {
        if (it->kind == RenderCommand::Kind::Custom) {
            if (it->callback) {
                it->callback();
            }
        } else {
            target.drawTriangles(*it, viewport);
        }
    }
    target.endFrame(viewport);
}

} // namespace eng
