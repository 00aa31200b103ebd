#include "TriangleFill.h"

#include "AttributePlanes.h"
#include "SpanClip.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {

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

} // namespace

void TriangleFill::draw(const ScreenVertex& first, const ScreenVertex& second, const ScreenVertex& third) const {
    const ScreenVertex* a = &first;
    const ScreenVertex* b = &second;
    const ScreenVertex* c = &third;
    int64_t area = edge(a->x, a->y, b->x, b->y, c->x, c->y);
    if (area == 0) {
        return;
    }
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    // Pixels whose centres may be inside.
    int64_t minX = std::min({a->x, b->x, c->x}), maxX = std::max({a->x, b->x, c->x});
    int64_t minY = std::min({a->y, b->y, c->y}), maxY = std::max({a->y, b->y, c->y});
    int px0 = int(std::max<int64_t>(clip_.x0, (minX - kSubPixel / 2) / kSubPixel));
    int px1 = int(std::min<int64_t>(clip_.x1, (maxX + kSubPixel / 2) / kSubPixel + 1));
    int py0 = int(std::max<int64_t>(clip_.y0, (minY - kSubPixel / 2) / kSubPixel));
    int py1 = int(std::min<int64_t>(clip_.y1, (maxY + kSubPixel / 2) / kSubPixel + 1));
    if (px0 >= px1 || py0 >= py1) {
        return;
    }

    const AttributePlanes planes(*a, *b, *c, area);
    painter_.setTextureSteps(planes.across().u, planes.across().v, planes.down().u, planes.down().v);
    if (a->colour == b->colour && a->colour == c->colour) {
        painter_.setFlatColour(a->colour);
    } else {
        painter_.setSmoothColour();
    }

    // Edge functions at the first pixel's centre and their steps per pixel;
    // an edge that is not top-left loses its zero (integers: w >= 1).
    struct Edge {
        int64_t atStart, stepX, stepY, bias;
    };
    auto makeEdge = [&](const ScreenVertex& p, const ScreenVertex& q) {
        int64_t sx = int64_t(px0) * kSubPixel + kSubPixel / 2;
        int64_t sy = int64_t(py0) * kSubPixel + kSubPixel / 2;
        int64_t bias = isTopLeft(p, q) ? 0 : 1;
        return Edge{edge(p.x, p.y, q.x, q.y, sx, sy) - bias, -(q.y - p.y) * kSubPixel, (q.x - p.x) * kSubPixel,
                    bias};
    };
    const Edge ea = makeEdge(*b, *c); // edge opposite a
    const Edge eb = makeEdge(*c, *a);
    const Edge ec = makeEdge(*a, *b);

    int64_t rowA = ea.atStart, rowB = eb.atStart, rowC = ec.atStart;
    for (int py = py0; py < py1; ++py, rowA += ea.stepY, rowB += eb.stepY, rowC += ec.stepY) {
        int begin = 0, end = px1 - px0;
        clipSpan(rowA, ea.stepX, begin, end);
        clipSpan(rowB, eb.stepX, begin, end);
        clipSpan(rowC, ec.stepX, begin, end);
        if (begin >= end) {
            continue;
        }
        // Exact weights (the bias put back) at the span's first pixel.
        const PixelAttributes start =
            planes.at(rowA + ea.bias + ea.stepX * begin, rowB + eb.bias + eb.stepX * begin);
        painter_.paint(px0 + begin, py, end - begin, start, planes.across());
    }
}

} // namespace eng
