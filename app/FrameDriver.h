#pragma once

#include "FrameCallback.h"

// The one frame callback the engine runs: each drawn frame it advances the game clock,
// updates and draws the toolkit, and lets the engine render what was queued.
// Deleting it shuts the game down (the game saves its files then).
class FrameDriver : public eng::FrameCallback {
public:
    ~FrameDriver() override;
    void draw(eng::Renderer& renderer, const eng::Matrix4& transform, uint32_t flags) override;
};
