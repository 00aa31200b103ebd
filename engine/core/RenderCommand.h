#pragma once

#include "GlConstants.h"
#include "Matrix4.h"
#include "Vertex.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Texture;

// One command of a frame, as recorded by the renderer. Triangle commands own a
// copy of their vertices and indices, so the caller's buffers may be reused at once;
// the renderer reuses its commands (and their buffers' room) from frame to frame.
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

} // namespace eng
