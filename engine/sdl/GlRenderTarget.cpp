#include "GlRenderTarget.h"

#include "Log.h"
#include "Texture.h"
#include "Viewport.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

GLint pixel(float value) {
    return GLint(std::lround(value));
}

GLsizei extent(float value) {
    return GLsizei(std::max(0L, std::lround(value)));
}

} // namespace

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
}

void GlRenderTarget::detach() {
    textures_.detach();
    if (frameCopy_) {
        glDeleteTextures(1, &frameCopy_);
        frameCopy_ = 0;
    }
    hasFrame_ = false;
}

void GlRenderTarget::beginFrame(const Viewport& viewport) {
    textures_.collect();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, extent(viewport.frameWidth()), extent(viewport.frameHeight()));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    Rect area = viewport.designAreaInFrame();
    glViewport(pixel(area.x), pixel(area.y), extent(area.width), extent(area.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Vertices carry a z; a deep range keeps layered sprites from being clipped.
    glOrtho(0, viewport.designWidth(), 0, viewport.designHeight(), -100000, 100000);
    glMatrixMode(GL_MODELVIEW);
}

void GlRenderTarget::applyScissor(const Viewport& viewport) const {
    if (!viewport.isScissorEnabled()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    Rect clip = viewport.scissorInFrame();
    // Edges are rounded, not sizes, so that neighbouring clips meet without a gap.
    GLint left = pixel(clip.x);
    GLint bottom = pixel(clip.y);
    GLint right = pixel(clip.x + clip.width);
    GLint top = pixel(clip.y + clip.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

void GlRenderTarget::drawTriangles(const RenderCommand& command, const Viewport& viewport) {
    const std::vector<Vertex>& vertices = command.vertices;
    const std::vector<uint16_t>& indices = command.indices;
    size_t count = indices.size() - indices.size() % 3;
    if (vertices.empty() || count == 0) {
        return;
    }
    // GL would read past the vertex array for an index beyond it.
    if (*std::max_element(indices.begin(), indices.begin() + long(count)) >= vertices.size()) {
        if (!warnedIndices_) {
            logFormat(LogPriority::Error, "renderer",
                      "triangle command indexes past its %zu vertices; skipped", vertices.size());
            warnedIndices_ = true;
        }
        return;
    }
    applyScissor(viewport);
    glLoadMatrixf(command.modelView.m);
    glBlendFunc(command.blend.src, command.blend.dst);
    if (command.texture) {
        glEnable(GL_TEXTURE_2D);
        textures_.bind(*command.texture);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].u);
    } else {
        glDisable(GL_TEXTURE_2D);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &vertices[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &vertices[0].r);
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_SHORT, indices.data());
}

void GlRenderTarget::endFrame(const Viewport& viewport) {
    glDisable(GL_SCISSOR_TEST);
    int width = int(extent(viewport.frameWidth()));
    int height = int(extent(viewport.frameHeight()));
    if (width == 0 || height == 0) {
        return;
    }
    if (capturing_) {
        copyFrame(width, height);
    }
    GLenum error = glGetError();
    if (error != GL_NO_ERROR && !warnedGlError_) {
        // Said once: a setting GL refused (a bad wrap or filter value, say) repeats every frame.
        logFormat(LogPriority::Error, "renderer", "OpenGL reported error 0x%x while drawing",
                  unsigned(error));
        warnedGlError_ = true;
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
        std::copy_n(&bottomFirst[size_t(height - 1 - y) * row], row, &rgba[size_t(y) * row]);
    }
    return true;
}

} // namespace eng
