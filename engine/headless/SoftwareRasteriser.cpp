/*
 * Places each command's vertices in the frame as fixed-point positions and fills its indexed
 * triangles into an in-memory RGBA picture. Consecutive triangles that form a plain rectangle take
 * the rectangle fill, the rest the general one, and both paint through one painter per command.
 * Drawing has an effect only between beginFrame and endFrame, and only if capturing was on at
 * beginFrame.
 */
#include "SoftwareRasteriser.h"

#include "RectangleFill.h"
#include "SpanPainter.h"
#include "TriangleFill.h"
#include "Viewport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace eng {

void SoftwareRasteriser::beginFrame(const Viewport& viewport) {
    // Latched here, so switching capturing in mid-frame takes effect at the next beginFrame.
    inFrame_ = capturing_;
    if (!inFrame_) {
        return;
    }
    width_ = std::max(0, int(std::lround(viewport.frameWidth())));
    height_ = std::max(0, int(std::lround(viewport.frameHeight())));
    // Zeroes every byte even when the size is unchanged; with the alpha loop below, each frame
    // starts opaque black.
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
    for (size_t i = 3; i < pixels_.size(); i += 4) {
        pixels_[i] = 255;
    }
}

void SoftwareRasteriser::endFrame(const Viewport&) {
    if (inFrame_) {
        hasFrame_ = true;
    }
    inFrame_ = false;
    samplers_.clear(); // textures may go once the frame is drawn
}

const TextureSampler& SoftwareRasteriser::samplerFor(const Texture& texture) {
    CachedSampler& cached = samplers_[texture.name()];
    // A new map entry has a null sampler, so it is built whatever the texture's revision.
    if (!cached.sampler || cached.revision != texture.revision()) {
        cached.sampler = std::make_unique<TextureSampler>(texture);
        cached.revision = texture.revision();
    }
    return *cached.sampler;
}

ClipBox SoftwareRasteriser::clipBox(const Viewport& viewport) const {
    // Rectangles are bottom-left based; rows of the frame count from the top.
    auto toBox = [&](const Rect& r) {
        // The upper edge gives the first row: in a frame 100 high, y 10 and height 20 become rows
        // 70 to 90.
        return ClipBox{int(std::lround(r.x)), height_ - int(std::lround(r.y + r.height)),
                       int(std::lround(r.x + r.width)), height_ - int(std::lround(r.y))};
    };
    ClipBox box = toBox(viewport.designAreaInFrame());
    if (viewport.isScissorEnabled()) {
        ClipBox cut = toBox(viewport.scissorInFrame());
        box = {std::max(box.x0, cut.x0), std::max(box.y0, cut.y0), std::min(box.x1, cut.x1),
               std::min(box.y1, cut.y1)};
    }
    // Keeps spans inside pixels_. Boxes that don't overlap come out with x0 >= x1 or y0 >= y1,
    // which drawTriangles tests.
    box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width_), std::min(box.y1, height_)};
    return box;
}

void SoftwareRasteriser::drawTriangles(const RenderCommand& command, const Viewport& viewport) {
    if (!inFrame_ || width_ == 0 || height_ == 0) {
        return;
    }
    const ClipBox clip = clipBox(viewport);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) {
        return;
    }
    const Rect vp = viewport.designAreaInFrame();
    const float scale = viewport.scale();
    screen_.clear();
    for (const Vertex& in : command.vertices) {
        float x = in.x, y = in.y, z = in.z;
        command.modelView.transformPoint(x, y, z);
        float fx = vp.x + x * scale;
        float fy = float(height_) - (vp.y + y * scale);
        screen_.push_back({std::llround(double(fx) * kSubPixel), std::llround(double(fy) * kSubPixel),
                           {in.r, in.g, in.b, in.a}, in.u, in.v});
    }
    const TextureSampler* sampler = command.texture ? &samplerFor(*command.texture) : nullptr;
    SpanPainter painter(pixels_.data(), width_, command.blend, sampler, texels_);
    const TriangleFill triangles(clip, painter);

    const std::vector<uint16_t>& indices = command.indices;
    // Equal indices give equal pointers, by which RectangleFill::match finds the shared diagonal;
    // screen_ must not grow while they are in use.
    auto vertexAt = [&](size_t i) { return indices[i] < screen_.size() ? &screen_[indices[i]] : nullptr; };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const ScreenVertex* a = vertexAt(i);
        const ScreenVertex* b = vertexAt(i + 1);
        const ScreenVertex* c = vertexAt(i + 2);
        if (!a || !b || !c) {
            continue; // a bad index draws nothing rather than reading past the vertices
        }
        // A sprite's quad is this triangle and the next.
        std::optional<RectangleFill> rectangle;
        if (i + 5 < indices.size()) {
            rectangle = RectangleFill::match({a, b, c, vertexAt(i + 3), vertexAt(i + 4), vertexAt(i + 5)});
        }
        if (rectangle) {
            rectangle->draw(clip, painter, sampler);
            // Skips the second triangle too: with the loop's own step, i goes from 0 to 6.
            i += 3;
        } else {
            triangles.draw(*a, *b, *c);
        }
    }
}

} // namespace eng
