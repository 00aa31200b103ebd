#pragma once

#include "GlConstants.h"
#include "PixelAttributes.h"
#include "Rgba8.h"
#include "TextureSampler.h"

#include <cstdint>
#include <vector>

namespace eng {

// Paints the pixels of one command's spans (runs of pixels in a row): the
// texel, if there is a texture, times the vertex colour, blended into the
// frame in 8-bit fixed point. The triangle and rectangle fills both paint
// through it, so they draw the same pixels.
class SpanPainter {
public:
    // `frame` is RGBA8, `frameWidth` pixels a row; `sampler` may be null (no
    // texture); `texels` is room for a span's texels, grown to a row here.
    SpanPainter(uint8_t* frame, int frameWidth, BlendPair blend, const TextureSampler* sampler,
                std::vector<TexelColour>& texels);

    // A primitive's texture coordinate steps per pixel across and down pick its levels and filter.
    void setTextureSteps(double dudx, double dvdx, double dudy, double dvdy);
    // Every pixel of the primitive takes this colour...
    void setFlatColour(Rgba8 colour);
    // ...or the colour attributes of its spans.
    void setSmoothColour() { flat_ = false; }

    // Pixels [x, x + count) of row y; attributes at the first pixel's centre
    // and their steps from one pixel to the next.
    void paint(int x, int y, int count, const PixelAttributes& start, const PixelAttributes& step) const {
        (this->*paint_)(x, y, count, start, step);
    }
    // Pixels [x, x + count) of row y taking the level-0 texels texelX,
    // texelX + texelStep, ... of texel row texelY, unfiltered, in the flat
    // colour: a span whose pixel centres sit on texel centres one texel apart,
    // where linear filtering would fetch just those texels.
    void paintTexelRun(int x, int y, int count, int texelX, int texelStep, int texelY) const {
        (this->*paintTexelRun_)(x, y, count, texelX, texelStep, texelY);
    }

private:
    template <class Blend>
    void paintWith(int x, int y, int count, const PixelAttributes& start, const PixelAttributes& step) const;
    template <class Blend>
    void paintTexelRunWith(int x, int y, int count, int texelX, int texelStep, int texelY) const;
    uint8_t* pixelAt(int x, int y) const { return frame_ + (size_t(y) * size_t(frameWidth_) + size_t(x)) * 4; }

    using Paint = void (SpanPainter::*)(int, int, int, const PixelAttributes&, const PixelAttributes&) const;
    using PaintTexelRun = void (SpanPainter::*)(int, int, int, int, int, int) const;

    uint8_t* frame_;
    int frameWidth_;
    const TextureSampler* sampler_;
    TexelColour* texels_;
    TextureSampler::Footprint footprint_;
    bool flat_ = true;
    Rgba8 flatColour_{255, 255, 255, 255};
    Paint paint_ = nullptr; // the blend pair's loops
    PaintTexelRun paintTexelRun_ = nullptr;
};

} // namespace eng
