#pragma once

#include "ClipBox.h"
#include "Renderer.h"
#include "ScreenVertex.h"
#include "TextureSampler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace eng {

struct Rect;

// Draws the renderer's triangle commands into an RGBA frame in memory, the way
// the GL back end does: pixel centres sampled, a top-left fill rule (so two
// triangles sharing an edge cover each pixel once), vertex colour times
// texel, the two blend pairs, clipping to the viewport and the scissor.
// A sprite's quad (an axis-aligned rectangle) is drawn by its own fill, any
// other triangle by the general one. Frames are only drawn while capturing,
// so uncaptured frames cost nothing.
class SoftwareRasteriser : public RenderTarget {
public:
    // While on, every frame is rasterised; off, frames are skipped.
    void setCapturing(bool on) { capturing_ = on; }
    bool isCapturing() const { return capturing_; }

    void beginFrame(const Viewport& viewport) override;
    void drawTriangles(const RenderCommand& command, const Viewport& viewport) override;
    void endFrame(const Viewport& viewport) override;

    // Whether a frame has been rasterised since the start.
    bool hasFrame() const { return hasFrame_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The last rasterised frame: RGBA8, rows top first.
    const std::vector<uint8_t>& pixels() const { return pixels_; }

private:
    ClipBox clipBox(const Viewport& viewport) const;
    // The frame's sampler of a texture, rebuilt when the texture changed.
    const TextureSampler& samplerFor(const Texture& texture);

    struct CachedSampler {
        uint64_t revision;
        std::unique_ptr<TextureSampler> sampler;
    };

    bool capturing_ = false;
    bool inFrame_ = false;
    bool hasFrame_ = false;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::map<uint32_t, CachedSampler> samplers_; // by texture name, for one frame
    std::vector<ScreenVertex> screen_;           // a command's vertices placed, room kept
    std::vector<TexelColour> texels_;            // a span's texels, room kept
};

} // namespace eng
