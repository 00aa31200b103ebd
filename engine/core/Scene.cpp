#include "Scene.h"

namespace eng {

void Scene::draw(Renderer& renderer, const Matrix4& transform, uint32_t flags) {
    drawContents(renderer, transform, flags);
}

void Scene::drawContents(Renderer&, const Matrix4&, uint32_t) {
    // A scene of this engine has no child nodes: what the game queued is all
    // there is, and the director renders it once draw returns.
}

} // namespace eng
