#pragma once

#include "GlTextureStore.h"
#include "Renderer.h"

#include <SDL_opengl.h>

#include <cstdint>
#include <vector>

namespace eng {

// Draws the renderer's triangle commands with OpenGL's fixed-function
// pipeline (client-side vertex arrays): the design area is projected onto the
// viewport's letter-boxed design area, each command gets its model-view matrix, blend
// pair and the viewport's scissor. While capturing, each finished frame is copied
// aside on the GPU so that it can still be read after it has been shown.
// Every call needs the window's GL context current.
class GlRenderTarget : public RenderTarget {
public:
    GlRenderTarget() = default;
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Prepares the context; call once it is current.
    void attach();
    // Frees the GL textures and the frame copy; call while the context still exists.
    void detach();

    void beginFrame(const Viewport& viewport) override;
    void drawTriangles(const RenderCommand& command, const Viewport& viewport) override;
    void endFrame(const Viewport& viewport) override;

    // Keeps the frames finished from now on (the copy costs most of an idle frame).
    void setCapturing(bool on) { capturing_ = on; }
    // The last frame finished while capturing as RGBA8, rows top first. False when there is none.
    bool readLastFrame(int& width, int& height, std::vector<uint8_t>& rgba) const;

    // The textures' GL copies (for tests).
    const GlTextureStore& textures() const { return textures_; }

private:
    void applyScissor(const Viewport& viewport) const;
    void copyFrame(int width, int height);

    GlTextureStore textures_;
    GLuint frameCopy_ = 0;
    int copyWidth_ = 0;
    int copyHeight_ = 0;
    bool hasFrame_ = false;
    bool capturing_ = false;
    bool warnedIndices_ = false;
    bool warnedGlError_ = false;
};

} // namespace eng
