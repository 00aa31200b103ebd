#include "TextureSampler.h"

#include "SpanClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

bool linearWithinLevel(uint32_t filter) {
    return filter == gl::LINEAR || filter == gl::LINEAR_MIPMAP_NEAREST || filter == gl::LINEAR_MIPMAP_LINEAR;
}

bool linearBetweenLevels(uint32_t minFilter) {
    return minFilter == gl::NEAREST_MIPMAP_LINEAR || minFilter == gl::LINEAR_MIPMAP_LINEAR;
}

// Halves a level by averaging 2x2 texels (edges of odd sizes repeat).
std::vector<uint8_t> halve(const std::vector<uint8_t>& pixels, int width, int height, int newWidth,
                           int newHeight) {
    std::vector<uint8_t> out(size_t(newWidth) * size_t(newHeight) * 4);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) { return unsigned(pixels[(size_t(py) * width + px) * 4 + c]); };
                out[(size_t(y) * newWidth + x) * 4 + c] =
                    uint8_t((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
            }
        }
    }
    return out;
}

// Texel coordinates are stepped in fixed point with 32 fractional bits (a
// span of thousands of pixels drifts by far less than the filter can see);
// sub-texel positions and level weights keep 12 bits: closer than 1/4096
// apart they filter alike, far finer than a byte step.
constexpr int kPositionBits = 32;
constexpr double kPositionOne = double(int64_t(1) << kPositionBits);
constexpr int kFractionBits = 12;
constexpr int kFractionOne = 1 << kFractionBits;
// Coordinates and steps beyond these many texels (or not numbers) are held to
// them, so that a span as wide as any frame stays inside the fixed point.
constexpr double kFarthest = 1 << 24;
constexpr double kLongestStep = 1 << 16;

int64_t toPosition(double texels, double limit = kFarthest) {
    if (!(std::abs(texels) < limit)) {
        texels = texels > 0 ? limit : texels < 0 ? -limit : 0;
    }
    return int64_t(std::floor(texels * kPositionOne + 0.5));
}

// The texel a position lies in (the shift floors).
int wholeOf(int64_t position) {
    return int(position >> kPositionBits);
}

// The position's part above its texel, in 12 bits.
int fractionOf(int64_t position) {
    return int(position >> (kPositionBits - kFractionBits)) & (kFractionOne - 1);
}

// x + (y - x) * t for t in 12 bits, rounded; x and y at most 255 with 8 fractional bits.
int32_t mixChannel(int32_t x, int32_t y, int t) {
    return (x * (kFractionOne - t) + y * t + kFractionOne / 2) >> kFractionBits;
}

TexelColour mix(const TexelColour& a, const TexelColour& b, int t) {
    return {mixChannel(a.r, b.r, t), mixChannel(a.g, b.g, t), mixChannel(a.b, b.b, t),
            mixChannel(a.a, b.a, t)};
}

// Narrows [first, last) to the pixels whose positions (start, step) read
// texels inside a size of texels only: `extra` is 1 when the texel after each is read too.
void clipToTexture(int64_t start, int64_t step, int extra, int size, int& first, int& last) {
    const int64_t end = (int64_t(size) - extra) << kPositionBits; // first position past the inside
    clipSpan(start, step, first, last);
    clipSpan(end - 1 - start, -step, first, last);
}

} // namespace

TextureSampler::TextureSampler(const Texture& texture)
    : params_(texture.parameters()),
      mipmapped_(texture.hasMipmaps() && gl::isMipmapFilter(params_.minFilter)) {
    levels_.push_back({texture.pixelsWide(), texture.pixelsHigh(), &texture.pixels()});
    if (!mipmapped_) {
        return;
    }
    std::vector<std::pair<int, int>> sizes;
    int width = texture.pixelsWide(), height = texture.pixelsHigh();
    const std::vector<uint8_t>* previous = &texture.pixels();
    while (width > 1 || height > 1) {
        int newWidth = std::max(1, width / 2), newHeight = std::max(1, height / 2);
        ownedLevels_.push_back(halve(*previous, width, height, newWidth, newHeight));
        previous = &ownedLevels_.back();
        sizes.emplace_back(newWidth, newHeight);
        width = newWidth;
        height = newHeight;
    }
    // Pointers into ownedLevels_ are taken once it has stopped growing.
    for (size_t i = 0; i < sizes.size(); ++i) {
        levels_.push_back({sizes[i].first, sizes[i].second, &ownedLevels_[i]});
    }
}

int TextureSampler::wrapIndex(int i, int size, uint32_t mode) {
    if (unsigned(i) < unsigned(size)) {
        return i; // inside the texture every mode agrees
    }
    switch (mode) {
    case gl::REPEAT: {
        int m = i % size;
        return m < 0 ? m + size : m;
    }
    case gl::MIRRORED_REPEAT: {
        int period = 2 * size;
        int m = i % period;
        if (m < 0) {
            m += period;
        }
        return m < size ? m : period - 1 - m;
    }
    default:
        return std::clamp(i, 0, size - 1);
    }
}

template <bool Wraps>
TexelColour TextureSampler::nearest(const Level& level, int64_t x, int64_t y) const {
    int column = wholeOf(x), row = wholeOf(y);
    if (Wraps) {
        column = wrapIndex(column, level.width, params_.wrapS);
        row = wrapIndex(row, level.height, params_.wrapT);
    }
    const uint8_t* p = texel(level, column, row);
    return {p[0] << 8, p[1] << 8, p[2] << 8, p[3] << 8};
}

template <bool Wraps>
TexelColour TextureSampler::bilinear(const Level& level, int64_t x, int64_t y) const {
    const int x0 = wholeOf(x), y0 = wholeOf(y);
    const int fx = fractionOf(x), fy = fractionOf(y);
    int left = x0, right = x0 + 1, top = y0, bottom = y0 + 1;
    if (Wraps) {
        left = wrapIndex(left, level.width, params_.wrapS);
        right = wrapIndex(right, level.width, params_.wrapS);
        top = wrapIndex(top, level.height, params_.wrapT);
        bottom = wrapIndex(bottom, level.height, params_.wrapT);
    }
    const uint8_t* p00 = texel(level, left, top);
    const uint8_t* p10 = texel(level, right, top);
    const uint8_t* p01 = texel(level, left, bottom);
    const uint8_t* p11 = texel(level, right, bottom);
    // Rows mixed across (kept to 8 fractional bits), then between.
    int32_t channel[4];
    for (int c = 0; c < 4; ++c) {
        const int32_t upper = mixChannel(p00[c] << 8, p10[c] << 8, fx);
        const int32_t lower = mixChannel(p01[c] << 8, p11[c] << 8, fx);
        channel[c] = mixChannel(upper, lower, fy);
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

template <bool Linear, bool Wraps>
void TextureSampler::sampleLevelSpanWith(const Level& level, LevelSpan span, int count, TexelColour* out,
                                         int upperWeight) const {
    for (int i = 0; i < count; ++i, span.x += span.dx, span.y += span.dy) {
        const TexelColour t = Linear ? bilinear<Wraps>(level, span.x, span.y) : nearest<Wraps>(level, span.x, span.y);
        out[i] = upperWeight ? mix(out[i], t, upperWeight) : t;
    }
}

void TextureSampler::sampleLevelSpan(const Level& level, bool linear, double u, double v, double du, double dv,
                                     int count, TexelColour* out, int upperWeight) const {
    // Linear filtering mixes the texels whose centres surround the point.
    const double centre = linear ? 0.5 : 0;
    LevelSpan span{toPosition(u * level.width - centre), toPosition(v * level.height - centre),
                   toPosition(du * level.width, kLongestStep), toPosition(dv * level.height, kLongestStep)};
    // The pixels whose texels all lie inside skip the wrap; those before and after (a
    // sprite's border pixels reach half a texel out) work it out.
    const int extra = linear ? 1 : 0;
    int first = 0, last = count;
    clipToTexture(span.x, span.dx, extra, level.width, first, last);
    clipToTexture(span.y, span.dy, extra, level.height, first, last);
    first = std::min(first, count); // none inside: all of it wraps
    last = std::clamp(last, first, count);
    auto run = [&](int from, int to, bool wraps) {
        if (from >= to) {
            return;
        }
        const LevelSpan part{span.x + span.dx * from, span.y + span.dy * from, span.dx, span.dy};
        TexelColour* into = out + from;
        if (linear) {
            wraps ? sampleLevelSpanWith<true, true>(level, part, to - from, into, upperWeight)
                  : sampleLevelSpanWith<true, false>(level, part, to - from, into, upperWeight);
        } else {
            wraps ? sampleLevelSpanWith<false, true>(level, part, to - from, into, upperWeight)
                  : sampleLevelSpanWith<false, false>(level, part, to - from, into, upperWeight);
        }
    };
    run(0, first, true);
    run(first, last, false);
    run(last, count, true);
}

TexelColour TextureSampler::sample(float u, float v, float texelsPerPixel) const {
    TexelColour colour;
    sampleSpan(footprint(texelsPerPixel), u, v, 0, 0, 1, &colour);
    return colour;
}

TextureSampler::Footprint TextureSampler::footprint(float texelsPerPixel) const {
    if (levels_[0].width <= 0 || levels_[0].height <= 0) {
        return {};
    }
    if (texelsPerPixel <= 1.0f) {
        return {&levels_[0], nullptr, 0, linearWithinLevel(params_.magFilter)};
    }
    bool linear = linearWithinLevel(params_.minFilter);
    if (!mipmapped_) {
        return {&levels_[0], nullptr, 0, linear};
    }
    float lod = std::min(std::log2(texelsPerPixel), float(levels_.size() - 1));
    if (!linearBetweenLevels(params_.minFilter)) {
        return {&levels_[size_t(std::lround(lod))], nullptr, 0, linear};
    }
    size_t lower = size_t(std::floor(lod));
    size_t upper = std::min(lower + 1, levels_.size() - 1);
    return {&levels_[lower], &levels_[upper], lod - float(lower), linear};
}

void TextureSampler::sampleSpan(const Footprint& footprint, double u, double v, double du, double dv, int count,
                                TexelColour* out) const {
    if (!footprint.lower) {
        std::fill(out, out + count, TexelColour{});
        return;
    }
    sampleLevelSpan(*footprint.lower, footprint.linear, u, v, du, dv, count, out, 0);
    const int upperWeight = int(footprint.between * float(kFractionOne));
    if (footprint.upper && upperWeight > 0) {
        sampleLevelSpan(*footprint.upper, footprint.linear, u, v, du, dv, count, out, upperWeight);
    }
}

} // namespace eng
