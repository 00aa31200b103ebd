#pragma once

#include "Matrix4.h"

#include <cstdint>

namespace eng {

class Renderer;

// The one scene the director runs. `draw` is called once per drawn frame;
// deleting the scene ends the game, so a scene's destructor is where the game
// shuts down.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void draw(Renderer& renderer, const Matrix4& transform, uint32_t flags);

protected:
    // The engine's own part of the draw (children of the scene); queued
    // commands are rendered by the director after `draw` returns.
    void drawContents(Renderer& renderer, const Matrix4& transform, uint32_t flags);
};

} // namespace eng
