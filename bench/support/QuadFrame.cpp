/*
 * Makes sprite frames for the drawing benchmarks and measures how much they cover. The constructor
 * builds two pictures from one pixel array; each queue call begins a new frame on the window and
 * blits sprites into it, and coveredPixels adds up the triangles of a command list.
 */
#include "QuadFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A soft green disc, premultiplied, packed as the picture's pixel arrays are (red in the low byte).
std::vector<unsigned int> discPixels(int side) {
    std::vector<unsigned int> pixels(size_t(side) * size_t(side));
    const float centre = side * 0.5f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre) / centre;
            // Opaque out to two thirds of the radius, then fading to nothing at the rim. At
            // distance 0.8 alpha is 0.6, which packs as red 46, green 138, blue 61 and alpha 153.
            float alpha = std::clamp((1.0f - distance) * 3.0f, 0.0f, 1.0f);
            auto channel = [alpha](float value) { return uint32_t(std::lround(value * alpha * 255)); };
            pixels[size_t(y) * size_t(side) + size_t(x)] =
                channel(0.3f) | channel(0.9f) << 8 | channel(0.4f) << 16 | channel(1.0f) << 24;
        }
    }
    return pixels;
}

} // namespace

QuadFrame::QuadFrame() : window_(kWidth, kHeight) {
    const std::vector<unsigned int> pixels = discPixels(kSpriteSide);
    sprite_.makePictureFromArray(pixels.data(), kSpriteSide, kSpriteSide, true, true, false, nullptr);
    glow_.makePictureFromArray(pixels.data(), kSpriteSide, kSpriteSide, true, true, false, nullptr);
    // Both pictures hold the same pixels; only this mode sets the additive one apart.
    glow_.setAlphaMode(0);
}

void QuadFrame::queue(BlitKind kind, int count) {
    window_.beginFrame();
    const float side = float(kSpriteSide);
    for (int i = 0; i < count; ++i) {
        // Positions walk the window in strides that do not repeat soon, so sprites overlap as in play.
        const int x = (i * 97) % (kWidth - kSpriteSide);
        // 97 shares no factor with 1248, nor 53 with 688, so x repeats after 1248 sprites, y after
        // 688, and the same spot only after 53664. Taking the side off the window size keeps an
        // unturned, unzoomed sprite wholly inside.
        const int y = (i * 53) % (kHeight - kSpriteSide);
        switch (kind) {
        case BlitKind::Plain:
            sprite_.blitAlphaRect(0, 0, side, side, short(x), short(y), false, false);
            break;
        case BlitKind::RotatedZoomed:
            sprite_.blitAlphaRectFxF(0, 0, side, side, float(x), float(y), float(i % 360),
                                     0.5f + (i % 4) * 0.5f, 1, false, false, 0, 0);
            break;
        case BlitKind::Additive:
            glow_.blitAlphaRectFxF(0, 0, side, side, float(x), float(y), 0, 1, 0.7f, false, false, 0, 0);
            break;
        }
    }
}

double coveredPixels(const eng::CommandList& commands) {
    double pixels = 0;
    for (const eng::RenderCommand& command : commands) {
        // Testing i + 2 against the size copes with an empty list and ignores one or two leftover
        // indices.
        for (size_t i = 0; i + 2 < command.indices.size(); i += 3) {
            float x[3], y[3];
            for (int k = 0; k < 3; ++k) {
                const eng::Vertex& v = command.vertices.at(command.indices[i + size_t(k)]);
                float z = v.z;
                x[k] = v.x;
                y[k] = v.y;
                command.modelView.transformPoint(x[k], y[k], z);
            }
            // Half the cross product of two edges, made positive so that winding does not matter.
            // A 32x32 quad gives two triangles of 512, so 1024; overlapping sprites are counted
            // again each time.
            pixels += std::abs(double(x[1] - x[0]) * (y[2] - y[0]) - double(x[2] - x[0]) * (y[1] - y[0])) / 2;
        }
    }
    return pixels;
}

void quadCounts(benchmark::internal::Benchmark* bench) {
    bench->Arg(100)->Arg(1000)->Arg(KGraphicHost::kMaxQuadsPerFrame)->Complexity(benchmark::oN);
}
