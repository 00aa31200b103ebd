#include "GlDamage.h"

#include "GlDrawList.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace eng {

namespace {

// A box in design coordinates.
struct DesignBox {
    float minX = std::numeric_limits<float>::infinity(), minY = minX;
    float maxX = -minX, maxY = -minX;

    void add(const Vertex& v) {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    bool empty() const { return !(minX <= maxX); }
};

PixelRect toPixels(const DesignBox& box, const GlFrameShape& shape) {
    if (box.empty()) {
        return {};
    }
    const float scaleX = float(shape.areaWidth) / shape.designWidth;
    const float scaleY = float(shape.areaHeight) / shape.designHeight;
    // A pixel is drawn when its centre is inside a triangle: a pixel more each way covers rounding.
    const float left = std::floor(float(shape.areaX) + box.minX * scaleX) - 1;
    const float bottom = std::floor(float(shape.areaY) + box.minY * scaleY) - 1;
    const float right = std::ceil(float(shape.areaX) + box.maxX * scaleX) + 1;
    const float top = std::ceil(float(shape.areaY) + box.maxY * scaleY) + 1;
    const PixelRect frame{0, 0, shape.frameWidth, shape.frameHeight};
    if (!(left < float(frame.width) && bottom < float(frame.height) && right > 0 && top > 0)) {
        return {}; // wholly outside the frame (or not a number)
    }
    PixelRect rect;
    rect.x = int(std::max(left, 0.0f));
    rect.y = int(std::max(bottom, 0.0f));
    rect.width = int(std::min(right, float(frame.width))) - rect.x;
    rect.height = int(std::min(top, float(frame.height))) - rect.y;
    return rect;
}

bool sameVertex(const Vertex& a, const Vertex& b) {
    return std::memcmp(&a, &b, sizeof(Vertex)) == 0;
}

} // namespace

void PixelRect::unite(const PixelRect& other) {
    if (other.empty()) {
        return;
    }
    if (empty()) {
        *this = other;
        return;
    }
    int right = std::max(x + width, other.x + other.width);
    int top = std::max(y + height, other.y + other.height);
    x = std::min(x, other.x);
    y = std::min(y, other.y);
    width = right - x;
    height = top - y;
}

PixelRect PixelRect::clippedTo(const PixelRect& other) const {
    PixelRect clip;
    clip.x = std::max(x, other.x);
    clip.y = std::max(y, other.y);
    clip.width = std::max(0, std::min(x + width, other.x + other.width) - clip.x);
    clip.height = std::max(0, std::min(y + height, other.y + other.height) - clip.y);
    return clip;
}

bool GlDamage::between(const GlDrawList& older, const GlDrawList& newer, PixelRect& damage) {
    const GlFrameShape& shape = newer.shape();
    const std::vector<GlBatch>& oldBatches = older.batches();
    const std::vector<GlBatch>& newBatches = newer.batches();
    const std::vector<uint32_t>& indices = newer.indices();
    if (!(older.shape() == shape) || !(shape.designWidth > 0) || !(shape.designHeight > 0) ||
        oldBatches.size() != newBatches.size() || older.vertices().size() != newer.vertices().size() ||
        older.indices() != indices) {
        return false;
    }
    const Vertex* oldVertices = older.vertices().data();
    const Vertex* newVertices = newer.vertices().data();
    DesignBox box;
    for (size_t b = 0; b < newBatches.size(); ++b) {
        const GlBatch& was = oldBatches[b];
        const GlBatch& is = newBatches[b];
        if (was.firstIndex != is.firstIndex || was.indexCount != is.indexCount) {
            return false;
        }
        const bool restyled = was.state != is.state;
        // A matrix left to GL (perspective) moves the vertices out of reach of this box.
        const bool placedByGl =
            !(was.state.modelView == Matrix4::identity()) || !(is.state.modelView == Matrix4::identity());
        for (size_t i = is.firstIndex; i + 2 < is.firstIndex + is.indexCount; i += 3) {
            const uint32_t* corners = &indices[i];
            bool changed = restyled;
            for (int c = 0; c < 3 && !changed; ++c) {
                changed = !sameVertex(oldVertices[corners[c]], newVertices[corners[c]]);
            }
            if (!changed) {
                continue;
            }
            if (placedByGl) {
                return false;
            }
            for (int c = 0; c < 3; ++c) {
                box.add(oldVertices[corners[c]]);
                box.add(newVertices[corners[c]]);
            }
        }
    }
    damage = toPixels(box, shape);
    return true;
}

} // namespace eng
