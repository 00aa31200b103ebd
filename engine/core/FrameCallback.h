#pragma once

#include "Matrix4.h"

#include <cstdint>

namespace eng {

class Renderer;

// The one frame callback the frame loop runs. `draw` is called once per drawn frame;
// deleting the frame callback ends the game, so a frame callback's destructor is where the game
// shuts down.
class FrameCallback {
public:
    virtual ~FrameCallback() = default;
    virtual void draw(Renderer& renderer, const Matrix4& transform, uint32_t flags);

protected:
    // The engine's own part of the draw (children of the frame callback); queued
    // commands are rendered by the frame loop after `draw` returns.
    void drawContents(Renderer& renderer, const Matrix4& transform, uint32_t flags);
};

} // namespace eng
