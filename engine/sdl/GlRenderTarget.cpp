/*
 * Gathers a frame's triangle commands and draws them at the frame's end through OpenGL's
 * fixed-function calls, only as far as the back buffer needs it. beginFrame() empties queued_,
 * drawTriangles() fills it, and endFrame() compares it with drawn_ to choose an area; draw()
 * paints that area and the two lists swap places. The areas add up in toShow_ until
 * takeDrawnFrame() hands them over. attach() has to come before the first frame, since draw()
 * relies on state that is set only there.
 */
#include "GlRenderTarget.h"

#include "GlOverdraw.h"
#include "Log.h"

#include <algorithm>
#include <utility>

namespace eng {

// Texture coordinates are not enabled here because applyState() switches that array together with
// texturing. The new context holds no picture yet, so the next frame must be drawn whole.
void GlRenderTarget::attach() {
    textures_.attach();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    redrawDue_ = true;
}

void GlRenderTarget::detach() {
    textures_.detach();
    if (frameCopy_) {
        glDeleteTextures(1, &frameCopy_);
        frameCopy_ = 0;
    }
    hasFrame_ = false;
    copyCurrent_ = false;
    redrawDue_ = true;
}

void GlRenderTarget::beginFrame(const Viewport& viewport) {
    textures_.collect();
    queued_.begin(viewport);
}

void GlRenderTarget::drawTriangles(const RenderCommand& command, const Viewport& viewport) {
    if (!queued_.add(command, viewport) && !warnedIndices_) {
        logFormat(LogPriority::Error, "renderer", "triangle command indexes past its %zu vertices; skipped",
                  command.vertices.size());
        warnedIndices_ = true;
    }
}

void GlRenderTarget::endFrame(const Viewport&) {
    const GlFrameShape shape = queued_.shape();
    if (shape.frameWidth == 0 || shape.frameHeight == 0) {
        return; // nothing to show until the window has a size again
    }
    const PixelRect frame{0, 0, shape.frameWidth, shape.frameHeight};
    PixelRect area = frame;
    // Without a kept back buffer the old pixels can't be built on, so the choice is nothing or the
    // whole frame. With one, only the damaged area is drawn, or the whole frame when between()
    // returns false.
    if (!redrawDue_) {
        if (!keepsBackBuffer_) {
            area = queued_ == drawn_ ? PixelRect{} : frame;
        } else if (!GlDamage::between(drawn_, queued_, area)) {
            area = frame;
        }
    }
    if (area.empty()) {
        // Capturing may be switched on while the picture stands still: the window is up to date
        // then, but no copy holds this frame.
        if (!capturing_ || copyCurrent_) {
            return; // the window shows this frame already
        }
        area = frame; // drawn again for its copy
    }
    draw(queued_, area);
    // The frame just drawn becomes the one the next is compared with; queued_ holds the older one
    // until beginFrame() empties it.
    std::swap(queued_, drawn_);
    redrawDue_ = false;
    toShow_.unite(area);
    if (capturing_) {
        copyFrame(shape.frameWidth, shape.frameHeight);
    }
    // A frame drawn without capturing puts the earlier copy out of date.
    copyCurrent_ = capturing_;
    GLenum error = glGetError();
    if (error != GL_NO_ERROR && !warnedGlError_) {
        // Said once: a setting GL refused (a bad wrap or filter value, say) repeats every frame.
        logFormat(LogPriority::Error, "renderer", "OpenGL reported error 0x%x while drawing",
                  unsigned(error));
        warnedGlError_ = true;
    }
}

// Taking the area empties it, so a second call with no drawing in between returns false.
bool GlRenderTarget::takeDrawnFrame(PixelRect& area) {
    area = toShow_;
    toShow_ = PixelRect{};
    return !area.empty();
}

void GlRenderTarget::draw(const GlDrawList& list, const PixelRect& area) {
    const GlFrameShape& shape = list.shape();
    const bool whole = area == PixelRect{0, 0, shape.frameWidth, shape.frameHeight};
    bool clearHidden = false;
    GlOverdraw::find(
        list, area, [this](const GlBatch& batch) { return textures_.isOpaque(*batch.texture); }, hidden_,
        clearHidden);
    // Forgetting the cached scissor makes the next setScissor() reach GL. That call must come
    // before glClear(), which obeys the scissor test: a partial redraw may not wipe pixels outside
    // its area.
    scissorKnown_ = false;
    setScissor(!whole, area);
    glViewport(0, 0, shape.frameWidth, shape.frameHeight);
    if (!clearHidden) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    glViewport(shape.areaX, shape.areaY, shape.areaWidth, shape.areaHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Vertices carry a z; a deep range keeps layered sprites from being clipped.
    glOrtho(0, shape.designWidth, 0, shape.designHeight, -100000, 100000);
    glMatrixMode(GL_MODELVIEW);
    if (list.batches().empty()) {
        return;
    }
    // One vertex array for the whole frame: batches differ in their index runs only.
    const Vertex* vertices = list.vertices().data();
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &vertices->x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &vertices->r);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices->u);
    const GlDrawState* current = nullptr;
    for (size_t i = 0; i < list.batches().size(); ++i) {
        if (hidden_[i]) {
            continue;
        }
        const GlBatch& batch = list.batches()[i];
        const GlDrawState& state = batch.state;
        PixelRect clip{state.scissorX, state.scissorY, state.scissorWidth, state.scissorHeight};
        if (state.scissored) {
            // In a partial redraw the batch's scissor is cut to the area: {0, 0, 15, 15} within
            // {10, 10, 20, 20} leaves {10, 10, 5, 5}.
            setScissor(true, whole ? clip : clip.clippedTo(area));
        } else {
            setScissor(!whole, area);
        }
        // `current` is the state of the last batch really drawn, as hidden ones never reach GL.
        // The first batch has none before it, so it passes its own state and `first` forces
        // everything to be set.
        applyState(batch, current ? *current : state, current == nullptr);
        current = &state;
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       list.indices().data() + batch.firstIndex);
    }
}

void GlRenderTarget::setScissor(bool on, const PixelRect& rect) {
    // With the test off the rectangle has no effect, so it is not compared.
    if (scissorKnown_ && on == scissorOn_ && (!on || rect == scissor_)) {
        return;
    }
    if (on) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(rect.x, rect.y, rect.width, rect.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    scissorKnown_ = true;
    scissorOn_ = on;
    scissor_ = rect;
}

void GlRenderTarget::applyState(const GlBatch& wanted, const GlDrawState& current, bool first) {
    const GlDrawState& state = wanted.state;
    if (first || !(state.modelView == current.modelView)) {
        glLoadMatrixf(state.modelView.m);
    }
    if (first || !(state.blend == current.blend)) {
        glBlendFunc(state.blend.src, state.blend.dst);
    }
    const bool textured = state.textureName != 0;
    if (first || textured != (current.textureName != 0)) {
        if (textured) {
            glEnable(GL_TEXTURE_2D);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        } else {
            glDisable(GL_TEXTURE_2D);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
    }
    // The revision counts as well as the name: a texture with new pixels has to pass through
    // bind() to be uploaded again. The binding that copyFrame() leaves behind doesn't matter,
    // because each draw() starts with `first` set.
    if (textured && (first || state.textureName != current.textureName ||
                     state.textureRevision != current.textureRevision)) {
        textures_.bind(*wanted.texture);
    }
}

void GlRenderTarget::copyFrame(int width, int height) {
    // A GPU-side copy: reading the pixels back now would stall every frame.
    if (!frameCopy_) {
        glGenTextures(1, &frameCopy_);
    }
    glBindTexture(GL_TEXTURE_2D, frameCopy_);
    if (width != copyWidth_ || height != copyHeight_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 0, 0, width, height, 0);
        copyWidth_ = width;
        copyHeight_ = height;
    } else {
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    }
    hasFrame_ = true;
}

bool GlRenderTarget::readLastFrame(int& width, int& height, std::vector<uint8_t>& rgba) const {
    if (!hasFrame_) {
        return false;
    }
    width = copyWidth_;
    height = copyHeight_;
    size_t row = size_t(width) * 4;
    std::vector<uint8_t> bottomFirst(row * size_t(height));
    glBindTexture(GL_TEXTURE_2D, frameCopy_);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    rgba.resize(bottomFirst.size());
    for (int y = 0; y < height; ++y) {
        // GL returns the bottom row first: with height 3, output row 0 is read from row 2.
        std::copy_n(&bottomFirst[size_t(height - 1 - y) * row], row, &rgba[size_t(y) * row]);
    }
    return true;
}

} // namespace eng
