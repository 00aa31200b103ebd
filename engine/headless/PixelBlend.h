#pragma once

#include "GlConstants.h"
#include "Rgba8.h"

#include <algorithm>
#include <cstdint>

namespace eng {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

// A blend pair in 8-bit fixed point: each channel becomes
// (s * fs + d * fd + 127) / 255, clamped to 255, with the factors in 0..255.
// That is the float blend rounded half up, exactly: the division by a
// constant compiles to a multiply and a shift. The factors are template
// arguments so that each pair's pixel loop is compiled for it alone.
template <BlendFactor Source, BlendFactor Destination>
struct PixelBlend {
    // A source of all zeros leaves the pixel as it is, so clear texels may be skipped.
    static constexpr bool kClearSourceKeepsPixel =
        Destination == BlendFactor::One || Destination == BlendFactor::OneMinusSourceAlpha;
    // An opaque source replaces the pixel (its factor one, the pixel's zero),
    // so the opaque texels of a sprite are copied.
    static constexpr bool kOpaqueSourceReplaces =
        Source == BlendFactor::One &&
        (Destination == BlendFactor::Zero || Destination == BlendFactor::OneMinusSourceAlpha);

    static void apply(uint8_t* pixel, Rgba8 source) {
        const unsigned fs = factor<Source>(source.a);
        const unsigned fd = factor<Destination>(source.a);
        pixel[0] = channel(source.r, pixel[0], fs, fd);
        pixel[1] = channel(source.g, pixel[1], fs, fd);
        pixel[2] = channel(source.b, pixel[2], fs, fd);
        pixel[3] = channel(source.a, pixel[3], fs, fd);
    }

private:
    template <BlendFactor F>
    static unsigned factor(unsigned alpha) {
        if constexpr (F == BlendFactor::Zero) {
            return 0;
        } else if constexpr (F == BlendFactor::One) {
            return 255;
        } else if constexpr (F == BlendFactor::SourceAlpha) {
            return alpha;
        } else {
            return 255 - alpha;
        }
    }

    static uint8_t channel(unsigned s, unsigned d, unsigned fs, unsigned fd) {
        return uint8_t(std::min(255u, (s * fs + d * fd + 127) / 255));
    }
};

// The factor a GL blend name stands for; names the renderer does not use count as one.
constexpr BlendFactor blendFactorOf(uint32_t name) {
    switch (name) {
    case gl::ZERO:
        return BlendFactor::Zero;
    case gl::SRC_ALPHA:
        return BlendFactor::SourceAlpha;
    case gl::ONE_MINUS_SRC_ALPHA:
        return BlendFactor::OneMinusSourceAlpha;
    default:
        return BlendFactor::One;
    }
}

namespace detail {
template <BlendFactor Source, class Visit>
void withDestinationFactor(BlendFactor destination, Visit&& visit) {
    switch (destination) {
    case BlendFactor::Zero:
        return visit(PixelBlend<Source, BlendFactor::Zero>{});
    case BlendFactor::One:
        return visit(PixelBlend<Source, BlendFactor::One>{});
    case BlendFactor::SourceAlpha:
        return visit(PixelBlend<Source, BlendFactor::SourceAlpha>{});
    case BlendFactor::OneMinusSourceAlpha:
        return visit(PixelBlend<Source, BlendFactor::OneMinusSourceAlpha>{});
    }
}
} // namespace detail

// Calls `visit` with the PixelBlend of the pair.
template <class Visit>
void withPixelBlend(BlendPair pair, Visit&& visit) {
    const BlendFactor destination = blendFactorOf(pair.dst);
    switch (blendFactorOf(pair.src)) {
    case BlendFactor::Zero:
        return detail::withDestinationFactor<BlendFactor::Zero>(destination, visit);
    case BlendFactor::One:
        return detail::withDestinationFactor<BlendFactor::One>(destination, visit);
    case BlendFactor::SourceAlpha:
        return detail::withDestinationFactor<BlendFactor::SourceAlpha>(destination, visit);
    case BlendFactor::OneMinusSourceAlpha:
        return detail::withDestinationFactor<BlendFactor::OneMinusSourceAlpha>(destination, visit);
    }
}

} // namespace eng
