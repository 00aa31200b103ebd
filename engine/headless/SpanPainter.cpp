#include "SpanPainter.h"

#include "PixelBlend.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Texel times colour, rounded half up: t * c / 255 for a texel channel of 8
// fractional bits (so exact for an unfiltered texel, and white keeps it).
uint8_t modulateChannel(int32_t texel, unsigned colour) {
    return uint8_t((unsigned(texel) * colour + 32640) / 65280);
}

Rgba8 modulate(const TexelColour& t, Rgba8 c) {
    return {modulateChannel(t.r, c.r), modulateChannel(t.g, c.g), modulateChannel(t.b, c.b),
            modulateChannel(t.a, c.a)};
}

Rgba8 modulate(Rgba8 t, Rgba8 c) {
    return modulate(TexelColour{t.r << 8, t.g << 8, t.b << 8, t.a << 8}, c);
}

// A filtered texel rounded to bytes: what white modulation gives it.
Rgba8 toBytes(const TexelColour& t) {
    auto channel = [](int32_t value) { return uint8_t((value + 128) >> 8); };
    return {channel(t.r), channel(t.g), channel(t.b), channel(t.a)};
}

uint8_t toByte(float channel) {
    return uint8_t(std::clamp(channel, 0.0f, 255.0f) + 0.5f);
}

template <class Blend>
void put(uint8_t* pixel, Rgba8 source) {
    if (Blend::kClearSourceKeepsPixel && source.isClear()) {
        return; // the transparent texels of a sprite cost nothing
    }
    Blend::apply(pixel, source);
}

} // namespace

SpanPainter::SpanPainter(uint8_t* frame, int frameWidth, BlendPair blend, const TextureSampler* sampler,
                         std::vector<TexelColour>& texels)
    : frame_(frame), frameWidth_(frameWidth), sampler_(sampler) {
    if (texels.size() < size_t(frameWidth)) {
        texels.resize(size_t(frameWidth));
    }
    texels_ = texels.data();
    withPixelBlend(blend, [this](auto pixelBlend) {
        using Blend = decltype(pixelBlend);
        paint_ = &SpanPainter::paintWith<Blend>;
        paintTexelRun_ = &SpanPainter::paintTexelRunWith<Blend>;
    });
}

void SpanPainter::setTextureSteps(double dudx, double dvdx, double dudy, double dvdy) {
    if (!sampler_) {
        return;
    }
    // The texel footprint of one pixel is constant over a flat primitive.
    const double w = sampler_->width(), h = sampler_->height();
    footprint_ = sampler_->footprint(
        float(std::max(std::hypot(dudx * w, dvdx * h), std::hypot(dudy * w, dvdy * h))));
}

void SpanPainter::setFlatColour(Rgba8 colour) {
    flat_ = true;
    flatColour_ = colour;
}

template <class Blend>
void SpanPainter::paintWith(int x, int y, int count, const PixelAttributes& start,
                            const PixelAttributes& step) const {
    if (sampler_) {
        sampler_->sampleSpan(footprint_, start.u, start.v, step.u, step.v, count, texels_);
    }
    const bool white = flat_ && flatColour_ == Rgba8{255, 255, 255, 255};
    uint8_t* pixel = pixelAt(x, y);
    for (int i = 0; i < count; ++i, pixel += 4) {
        Rgba8 source = flatColour_;
        if (!flat_) {
            const float at = float(i);
            source = {toByte(start.r + step.r * at), toByte(start.g + step.g * at), toByte(start.b + step.b * at),
                      toByte(start.a + step.a * at)};
        }
        if (sampler_) {
            source = white ? toBytes(texels_[i]) : modulate(texels_[i], source);
        }
        put<Blend>(pixel, source);
    }
}

template <class Blend>
void SpanPainter::paintTexelRunWith(int x, int y, int count, int texelX, int texelStep, int texelY) const {
    const bool white = flatColour_ == Rgba8{255, 255, 255, 255};
    uint8_t* pixel = pixelAt(x, y);
    for (int i = 0; i < count; ++i, pixel += 4, texelX += texelStep) {
        const Rgba8 texel = sampler_->texelAt(texelX, texelY);
        put<Blend>(pixel, white ? texel : modulate(texel, flatColour_));
    }
}

} // namespace eng
