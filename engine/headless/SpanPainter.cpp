#include "SpanPainter.h"

#include "PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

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

Rgba8 load(const uint8_t* texel) {
    return {texel[0], texel[1], texel[2], texel[3]};
}

template <class Blend>
void put(uint8_t* pixel, Rgba8 source) {
    if (Blend::kClearSourceKeepsPixel && source.isClear()) {
        return; // the transparent texels of a sprite cost nothing
    }
    if (Blend::kOpaqueSourceReplaces && source.a == 255) {
        std::memcpy(pixel, &source, 4);
        return;
    }
    Blend::apply(pixel, source);
}

// Blends a span's pixels, pixel i taking sourceAt(i). The sources are worked
// out from values held here, not read through the painter, since every byte
// written to the frame could otherwise alias them.
template <class Blend, class SourceAt>
void blendSpan(uint8_t* pixel, int count, SourceAt sourceAt) {
    for (int i = 0; i < count; ++i, pixel += 4) {
        put<Blend>(pixel, sourceAt(i));
    }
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
    const bool textured = sampler_ != nullptr;
    const bool smooth = !flat_;
    const Rgba8 flat = flatColour_;
    const bool white = !smooth && flat == Rgba8{255, 255, 255, 255};
    const TexelColour* texels = texels_;
    blendSpan<Blend>(pixelAt(x, y), count, [=](int i) {
        Rgba8 colour = flat;
        if (smooth) {
            const float at = float(i);
            colour = {toByte(start.r + step.r * at), toByte(start.g + step.g * at), toByte(start.b + step.b * at),
                      toByte(start.a + step.a * at)};
        }
        if (!textured) {
            return colour;
        }
        return white ? toBytes(texels[i]) : modulate(texels[i], colour);
    });
}

template <class Blend>
void SpanPainter::paintTexelRunWith(int x, int y, int count, int texelX, int texelStep, int texelY) const {
    const Rgba8 colour = flatColour_;
    const bool white = colour == Rgba8{255, 255, 255, 255};
    auto tint = [=](Rgba8 texel) { return white ? texel : modulate(texel, colour); };
    if (const uint8_t* row = sampler_->rowHolding(texelX, texelX + texelStep * (count - 1), texelY)) {
        const uint8_t* first = row + 4 * ptrdiff_t(texelX);
        const ptrdiff_t stride = 4 * ptrdiff_t(texelStep);
        blendSpan<Blend>(pixelAt(x, y), count, [=](int i) { return tint(load(first + stride * i)); });
    } else {
        const TextureSampler* sampler = sampler_;
        blendSpan<Blend>(pixelAt(x, y), count,
                         [=](int i) { return tint(sampler->texelAt(texelX + texelStep * i, texelY)); });
    }
}

} // namespace eng
