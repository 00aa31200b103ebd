#pragma once

#include "GlDamage.h"
#include "GlDrawList.h"
#include "GlTextureStore.h"
#include "Renderer.h"

#include <SDL_opengl.h>

#include <cstdint>
#include <vector>

namespace eng {

// Draws the renderer's triangle commands with OpenGL's fixed-function
// pipeline (client-side vertex arrays): the design area is projected onto the
// viewport's letter-boxed design area, each command gets its model-view matrix, blend
// pair and the viewport's scissor. The commands are gathered into batches first
// (see GlDrawList) and drawn when the frame ends; a frame equal to the one last
// drawn is not drawn again (the window still shows it) unless a redraw was asked
// for, and where the back buffer is kept only the part that changed is drawn
// (see GlDamage); batches hidden under later opaque rectangles are left out (see
// GlOverdraw). While capturing, each drawn frame is copied aside on the GPU so that it can
// still be read after it has been shown.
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

    // Has the next frame drawn whole even when it equals the last one (the window lost its picture).
    void redraw() { redrawDue_ = true; }
    // Whether the back buffer still holds the frame last drawn when the next one starts
    // (the window shows frames without swapping): a frame then redraws only what changed.
    void setKeepsBackBuffer(bool kept) { keepsBackBuffer_ = kept; }
    bool keepsBackBuffer() const { return keepsBackBuffer_; }
    // The part of the back buffer drawn since the last call, to be shown; false when none was.
    bool takeDrawnFrame(PixelRect& area);

    // Keeps the frames finished from now on (the copy costs most of an idle frame).
    void setCapturing(bool on) { capturing_ = on; }
    // The last frame finished while capturing as RGBA8, rows top first. False when there is none.
    bool readLastFrame(int& width, int& height, std::vector<uint8_t>& rgba) const;

    // The textures' GL copies (for tests).
    const GlTextureStore& textures() const { return textures_; }
    // The frame last drawn, in its batches (for tests).
    const GlDrawList& lastDrawn() const { return drawn_; }

private:
    // Draws the part `area` of the frame.
    void draw(const GlDrawList& list, const PixelRect& area);
    // Sets what differs between the state in force (`current`, unless `first`) and `wanted`,
    // but for the scissor.
    void applyState(const GlBatch& wanted, const GlDrawState& current, bool first);
    // Switches the scissor test, unless it is already as asked.
    void setScissor(bool on, const PixelRect& rect);
    void copyFrame(int width, int height);

    GlTextureStore textures_;
    GlDrawList queued_; // the frame being gathered
    GlDrawList drawn_;  // the frame last drawn
    bool redrawDue_ = true;
    bool keepsBackBuffer_ = false;
    PixelRect toShow_;
    bool scissorKnown_ = false; // the scissor in force is scissorOn_ and scissor_
    bool scissorOn_ = false;
    PixelRect scissor_;
    std::vector<char> hidden_; // the batches of the frame drawn that are hidden by later ones
    GLuint frameCopy_ = 0;
    int copyWidth_ = 0;
    int copyHeight_ = 0;
    bool hasFrame_ = false;
    bool copyCurrent_ = false; // the copy holds the frame last drawn
    bool capturing_ = false;
    bool warnedIndices_ = false;
    bool warnedGlError_ = false;
};

} // namespace eng
