#include "SoftwareRasteriser.h"

#include "Viewport.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Positions carry 8 bits of sub-pixel precision, as GPUs do, so that the edge
// functions are exact and a shared edge splits pixels the same way from both sides.
constexpr int64_t kSubPixel = 256;

struct ScreenVertex {
    int64_t x, y; // fixed point, frame pixels, top left origin
    float r, g, b, a, u, v;
};

// Twice the signed area of (a, b, p); positive when p lies left of a->b in y-down frame space.
int64_t edge(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// The top-left rule for a triangle wound so that its edge functions are positive inside.
bool isTopLeft(const ScreenVertex& a, const ScreenVertex& b) {
    int64_t dy = b.y - a.y;
    int64_t dx = b.x - a.x;
    return dy < 0 || (dy == 0 && dx > 0);
}

float factor(uint32_t name, float sourceAlpha) {
    switch (name) {
    case gl::ZERO:
        return 0;
    case gl::SRC_ALPHA:
        return sourceAlpha;
    case gl::ONE_MINUS_SRC_ALPHA:
        return 1 - sourceAlpha;
    default:
        return 1;
    }
}

// Rounds half up as lround does for these non-negative values, without its library call.
uint8_t toByte(float value) {
    return uint8_t(int(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f));
}

// The pixels x of a row where w0 + step * x >= 0, for x in [first, last): an
// edge's part of the row's span, found once instead of testing every pixel.
void clipSpan(int64_t w0, int64_t step, int& first, int& last) {
    if (step == 0) {
        if (w0 < 0) {
            last = first;
        }
        return;
    }
    if (step > 0) {
        // Smallest x with step * x >= -w0.
        int64_t n = -w0;
        int64_t x = n >= 0 ? (n + step - 1) / step : -((-n) / step);
        first = int(std::max<int64_t>(first, x));
    } else {
        // Largest x with (-step) * x <= w0, plus one.
        int64_t d = -step;
        int64_t x = w0 >= 0 ? w0 / d : -((-w0 + d - 1) / d);
        last = int(std::min<int64_t>(last, x + 1));
    }
}

void blend(uint8_t* pixel, const Colour& source, BlendPair func) {
    constexpr float kToUnit = 1.0f / 255.0f;
    float sf = factor(func.src, source.a);
    float df = factor(func.dst, source.a);
    pixel[0] = toByte(source.r * sf + pixel[0] * kToUnit * df);
    pixel[1] = toByte(source.g * sf + pixel[1] * kToUnit * df);
    pixel[2] = toByte(source.b * sf + pixel[2] * kToUnit * df);
    pixel[3] = toByte(source.a * sf + pixel[3] * kToUnit * df);
}

} // namespace

void SoftwareRasteriser::beginFrame(const Viewport& viewport) {
    inFrame_ = capturing_;
    if (!inFrame_) {
        return;
    }
    width_ = std::max(0, int(std::lround(viewport.frameWidth())));
    height_ = std::max(0, int(std::lround(viewport.frameHeight())));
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
    if (!cached.sampler || cached.revision != texture.revision()) {
        cached.sampler = std::make_unique<TextureSampler>(texture);
        cached.revision = texture.revision();
    }
    return *cached.sampler;
}

SoftwareRasteriser::ClipBox SoftwareRasteriser::clipBox(const Viewport& viewport) const {
    // Rectangles are bottom-left based; rows of the frame count from the top.
    auto toBox = [&](const Rect& r) {
        return ClipBox{int(std::lround(r.x)), height_ - int(std::lround(r.y + r.height)),
                       int(std::lround(r.x + r.width)), height_ - int(std::lround(r.y))};
    };
    ClipBox box = toBox(viewport.designAreaInFrame());
    if (viewport.isScissorEnabled()) {
        ClipBox cut = toBox(viewport.scissorInFrame());
        box = {std::max(box.x0, cut.x0), std::max(box.y0, cut.y0), std::min(box.x1, cut.x1),
               std::min(box.y1, cut.y1)};
    }
    box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width_), std::min(box.y1, height_)};
    return box;
}

void SoftwareRasteriser::drawTriangles(const RenderCommand& command, const Viewport& viewport) {
    if (!inFrame_ || width_ == 0 || height_ == 0) {
        return;
    }
    ClipBox clip = clipBox(viewport);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) {
        return;
    }
    Rect vp = viewport.designAreaInFrame();
    float scale = viewport.scale();
    std::vector<ScreenVertex> screen;
    screen.reserve(command.vertices.size());
    for (const Vertex& in : command.vertices) {
        float x = in.x, y = in.y, z = in.z;
        command.modelView.transformPoint(x, y, z);
        float fx = vp.x + x * scale;
        float fy = float(height_) - (vp.y + y * scale);
        screen.push_back({std::llround(double(fx) * kSubPixel), std::llround(double(fy) * kSubPixel),
                          in.r / 255.0f, in.g / 255.0f, in.b / 255.0f, in.a / 255.0f, in.u, in.v});
    }
    const TextureSampler* sampler = command.texture ? &samplerFor(*command.texture) : nullptr;

    for (size_t i = 0; i + 2 < command.indices.size(); i += 3) {
        size_t i0 = command.indices[i], i1 = command.indices[i + 1], i2 = command.indices[i + 2];
        if (i0 >= screen.size() || i1 >= screen.size() || i2 >= screen.size()) {
            continue; // a bad index draws nothing rather than reading past the vertices
        }
        const ScreenVertex* a = &screen[i0];
        const ScreenVertex* b = &screen[i1];
        const ScreenVertex* c = &screen[i2];
        int64_t area = edge(a->x, a->y, b->x, b->y, c->x, c->y);
        if (area == 0) {
            continue;
        }
        if (area < 0) {
            std::swap(b, c);
            area = -area;
        }
        // Pixels whose centres may be inside.
        int64_t minX = std::min({a->x, b->x, c->x}), maxX = std::max({a->x, b->x, c->x});
        int64_t minY = std::min({a->y, b->y, c->y}), maxY = std::max({a->y, b->y, c->y});
        int px0 = std::max<int64_t>(clip.x0, (minX - kSubPixel / 2) / kSubPixel);
        int px1 = std::min<int64_t>(clip.x1, (maxX + kSubPixel / 2) / kSubPixel + 1);
        int py0 = std::max<int64_t>(clip.y0, (minY - kSubPixel / 2) / kSubPixel);
        int py1 = std::min<int64_t>(clip.y1, (maxY + kSubPixel / 2) / kSubPixel + 1);

        // The texel footprint of one pixel is constant over a flat triangle.
        float texelsPerPixel = 0;
        if (sampler) {
            double inv = double(kSubPixel) / double(area);
            double dudx = ((b->y - c->y) * a->u + (c->y - a->y) * b->u + (a->y - b->y) * c->u) * inv;
            double dudy = ((c->x - b->x) * a->u + (a->x - c->x) * b->u + (b->x - a->x) * c->u) * inv;
            double dvdx = ((b->y - c->y) * a->v + (c->y - a->y) * b->v + (a->y - b->y) * c->v) * inv;
            double dvdy = ((c->x - b->x) * a->v + (a->x - c->x) * b->v + (b->x - a->x) * c->v) * inv;
            double w = command.texture->pixelsWide(), h = command.texture->pixelsHigh();
            texelsPerPixel = float(std::max(std::hypot(dudx * w, dvdx * h), std::hypot(dudy * w, dvdy * h)));
        }
        TextureSampler::Footprint footprint;
        if (sampler) {
            footprint = sampler->footprint(texelsPerPixel);
        }
        // Edge functions at the first pixel's centre and their steps per pixel;
        // an edge that is not top-left loses its zero (integers: w >= 1).
        struct Edge {
            int64_t atStart, stepX, stepY;
        };
        auto makeEdge = [&](const ScreenVertex& p, const ScreenVertex& q) {
            int64_t sx = int64_t(px0) * kSubPixel + kSubPixel / 2;
            int64_t sy = int64_t(py0) * kSubPixel + kSubPixel / 2;
            int64_t bias = isTopLeft(p, q) ? 0 : 1;
            return Edge{edge(p.x, p.y, q.x, q.y, sx, sy) - bias, -(q.y - p.y) * kSubPixel,
                        (q.x - p.x) * kSubPixel};
        };
        const Edge ea = makeEdge(*b, *c); // edge opposite a
        const Edge eb = makeEdge(*c, *a);
        const Edge ec = makeEdge(*a, *b);
        const int64_t biasA = isTopLeft(*b, *c) ? 0 : 1;
        const int64_t biasB = isTopLeft(*c, *a) ? 0 : 1;
        const double invArea = 1.0 / double(area);
        const bool flatColour = a->r == b->r && a->r == c->r && a->g == b->g && a->g == c->g &&
                                a->b == b->b && a->b == c->b && a->a == b->a && a->a == c->a;
        const size_t rowBytes = size_t(width_) * 4;

        int64_t rowA = ea.atStart, rowB = eb.atStart, rowC = ec.atStart;
        for (int py = py0; py < py1; ++py, rowA += ea.stepY, rowB += eb.stepY, rowC += ec.stepY) {
            int first = 0, last = px1 - px0;
            clipSpan(rowA, ea.stepX, first, last);
            clipSpan(rowB, eb.stepX, first, last);
            clipSpan(rowC, ec.stepX, first, last);
            if (first >= last) {
                continue;
            }
            // Exact weights (the bias put back) at the span's first pixel.
            int64_t wa = rowA + biasA + ea.stepX * first;
            int64_t wb = rowB + biasB + eb.stepX * first;
            uint8_t* pixel = &pixels_[size_t(py) * rowBytes + size_t(px0 + first) * 4];
            for (int i = first; i < last; ++i, wa += ea.stepX, wb += eb.stepX, pixel += 4) {
                float la = float(double(wa) * invArea);
                float lb = float(double(wb) * invArea);
                float lc = 1.0f - la - lb;
                Colour colour = flatColour ? Colour{a->r, a->g, a->b, a->a}
                                           : Colour{a->r * la + b->r * lb + c->r * lc,
                                                    a->g * la + b->g * lb + c->g * lc,
                                                    a->b * la + b->b * lb + c->b * lc,
                                                    a->a * la + b->a * lb + c->a * lc};
                if (sampler) {
                    Colour t = sampler->sample(footprint, a->u * la + b->u * lb + c->u * lc,
                                               a->v * la + b->v * lb + c->v * lc);
                    colour = {colour.r * t.r, colour.g * t.g, colour.b * t.b, colour.a * t.a};
                }
                blend(pixel, colour, command.blend);
            }
        }
    }
}

} // namespace eng
