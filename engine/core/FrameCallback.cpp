#include "FrameCallback.h"

namespace eng {

void FrameCallback::draw(Renderer& renderer, const Matrix4& transform, uint32_t flags) {
    drawContents(renderer, transform, flags);
}

void FrameCallback::drawContents(Renderer&, const Matrix4&, uint32_t) {
    // A frame callback of this engine has no child nodes: what the game queued is all
    // there is, and the frame loop renders it once draw returns.
}

} // namespace eng
