#include "Renderer.h"

#include "Viewport.h"

#include <algorithm>

namespace eng {

void Renderer::addTriangles(float order, Texture* texture, BlendPair blend, const TriangleBatch& batch,
                            const Matrix4& modelView) {
    if (!batch.vertices || !batch.indices || batch.vertexCount <= 0 || batch.indexCount <= 0) {
        return;
    }
    RenderCommand command;
    command.kind = RenderCommand::Kind::Triangles;
    command.order = order;
    command.texture = texture;
    command.blend = blend;
    command.modelView = modelView;
    command.vertices.assign(batch.vertices, batch.vertices + batch.vertexCount);
    command.indices.assign(batch.indices, batch.indices + batch.indexCount);
    pending_.push_back(std::move(command));
}

void Renderer::addCustom(float order, std::function<void()> callback) {
    RenderCommand command;
    command.kind = RenderCommand::Kind::Custom;
    command.order = order;
    command.callback = std::move(callback);
    pending_.push_back(std::move(command));
}

void Renderer::render(RenderTarget& target, Viewport& viewport) {
    // Taken out first: commands queued by a callback belong to the next frame.
    std::vector<RenderCommand> frame = std::move(pending_);
    pending_.clear();
    auto byOrder = [](const RenderCommand& a, const RenderCommand& b) { return a.order < b.order; };
    // The game queues in order almost always; moving whole commands to sort is the costly part.
    if (!std::is_sorted(frame.begin(), frame.end(), byOrder)) {
        std::stable_sort(frame.begin(), frame.end(), byOrder);
    }
    target.beginFrame(viewport);
    for (const RenderCommand& command : frame) {
        if (command.kind == RenderCommand::Kind::Custom) {
            if (command.callback) {
                command.callback();
            }
        } else {
            target.drawTriangles(command, viewport);
        }
    }
    target.endFrame(viewport);
    lastFrame_ = std::move(frame);
}

} // namespace eng
