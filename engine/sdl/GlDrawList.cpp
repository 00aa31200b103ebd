#include "GlDrawList.h"

#include "RenderCommand.h"
#include "Texture.h"
#include "Viewport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

int pixel(float value) {
    return int(std::lround(value));
}

int extent(float value) {
    return int(std::max(0L, std::lround(value)));
}

// Whether the matrix leaves w at 1, so that moving the vertices by it here draws what GL would.
bool isAffine(const Matrix4& matrix) {
    return matrix.m[3] == 0 && matrix.m[7] == 0 && matrix.m[11] == 0 && matrix.m[15] == 1;
}

void applyScissor(const Viewport& viewport, GlDrawState& state) {
    state.scissored = viewport.isScissorEnabled();
    if (!state.scissored) {
        return;
    }
    Rect clip = viewport.scissorInFrame();
    // Edges are rounded, not sizes, so that neighbouring clips meet without a gap.
    int left = pixel(clip.x);
    int bottom = pixel(clip.y);
    int right = pixel(clip.x + clip.width);
    int top = pixel(clip.y + clip.height);
    state.scissorX = left;
    state.scissorY = bottom;
    state.scissorWidth = std::max(0, right - left);
    state.scissorHeight = std::max(0, top - bottom);
}

// The pixels between these whole frame coordinates (unclipped); nothing for NaN or an empty span.
PixelRect pixelsBetween(float left, float bottom, float right, float top) {
    const float limit = 1e9f; // far beyond any frame, still an int
    if (!(left < right && bottom < top)) {
        return {};
    }
    left = std::max(left, -limit);
    bottom = std::max(bottom, -limit);
    right = std::min(right, limit);
    top = std::min(top, limit);
    return {int(left), int(bottom), int(right) - int(left), int(top) - int(bottom)};
}

// The blend pairs under which an opaque source replaces what the frame held.
bool opaqueReplaces(const BlendPair& blend) {
    return blend.dst == gl::ONE_MINUS_SRC_ALPHA && (blend.src == gl::ONE || blend.src == gl::SRC_ALPHA);
}

// The box of a command that is one axis-aligned rectangle of opaque vertices drawn as its two
// halves; empty otherwise.
DesignBox opaqueRectangle(const Vertex* vertices, size_t vertexCount, const std::vector<uint16_t>& indices) {
    if (vertexCount != 4 || indices.size() != 6) {
        return {};
    }
    DesignBox box;
    for (size_t i = 0; i < 4; ++i) {
        const Vertex& v = vertices[i];
        if (v.a != 255) {
            return {};
        }
        box.add(v.x, v.y);
    }
    // Each vertex a different corner: bit 0 right, bit 1 top.
    int cornerOf[4] = {};
    int seen = 0;
    for (size_t i = 0; i < 4; ++i) {
        const Vertex& v = vertices[i];
        bool left = v.x == box.minX, right = v.x == box.maxX, bottom = v.y == box.minY, top = v.y == box.maxY;
        if (left == right || bottom == top) {
            return {};
        }
        cornerOf[i] = (right ? 1 : 0) | (top ? 2 : 0);
        seen |= 1 << cornerOf[i];
    }
    if (seen != 15) {
        return {};
    }
    // Two triangles of three corners each, leaving out opposite corners, tile the rectangle.
    int missing[2] = {};
    for (int t = 0; t < 2; ++t) {
        int used = 0;
        for (int c = 0; c < 3; ++c) {
            used |= 1 << cornerOf[indices[size_t(t * 3 + c)]];
        }
        int left = 15 & ~used;
        if (left == 0 || (left & (left - 1)) != 0) {
            return {};
        }
        missing[t] = left;
    }
    const int both = missing[0] | missing[1];
    return both == (1 | 8) || both == (2 | 4) ? box : DesignBox{};
}

template <typename T> bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

} // namespace

bool GlFrameShape::operator==(const GlFrameShape& o) const {
    return frameWidth == o.frameWidth && frameHeight == o.frameHeight && areaX == o.areaX &&
           areaY == o.areaY && areaWidth == o.areaWidth && areaHeight == o.areaHeight &&
           designWidth == o.designWidth && designHeight == o.designHeight;
}

bool GlFrameShape::inFrame(const DesignBox& box, float& left, float& bottom, float& right, float& top) const {
    if (box.empty() || !(designWidth > 0) || !(designHeight > 0)) {
        return false;
    }
    const float scaleX = float(areaWidth) / designWidth, scaleY = float(areaHeight) / designHeight;
    left = float(areaX) + box.minX * scaleX;
    bottom = float(areaY) + box.minY * scaleY;
    right = float(areaX) + box.maxX * scaleX;
    top = float(areaY) + box.maxY * scaleY;
    return true;
}

PixelRect GlFrameShape::touchedPixels(const DesignBox& box) const {
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!inFrame(box, left, bottom, right, top)) {
        return {};
    }
    // Pixels are drawn where their centres are inside (the window is not multisampled); a
    // hundredth of a pixel more each way takes in any rounding.
    const float centre = 0.5f, grow = 0.01f;
    return pixelsBetween(std::ceil(left - centre - grow), std::ceil(bottom - centre - grow),
                         std::ceil(right - centre + grow), std::ceil(top - centre + grow))
        .clippedTo(frame());
}

PixelRect GlFrameShape::coveredPixels(const DesignBox& box) const {
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!inFrame(box, left, bottom, right, top)) {
        return {};
    }
    // Pixels wholly inside, give or take a thousandth of a pixel (their centres are far inside).
    const float slack = 0.001f;
    return pixelsBetween(std::ceil(left - slack), std::ceil(bottom - slack), std::floor(right + slack),
                         std::floor(top + slack))
        .clippedTo(frame());
}

bool GlDrawState::operator==(const GlDrawState& o) const {
    return textureName == o.textureName && textureRevision == o.textureRevision && blend == o.blend &&
           scissored == o.scissored && scissorX == o.scissorX && scissorY == o.scissorY &&
           scissorWidth == o.scissorWidth && scissorHeight == o.scissorHeight && modelView == o.modelView;
}

void GlDrawList::begin(const Viewport& viewport) {
    shape_.frameWidth = extent(viewport.frameWidth());
    shape_.frameHeight = extent(viewport.frameHeight());
    Rect area = viewport.designAreaInFrame();
    shape_.areaX = pixel(area.x);
    shape_.areaY = pixel(area.y);
    shape_.areaWidth = extent(area.width);
    shape_.areaHeight = extent(area.height);
    shape_.designWidth = viewport.designWidth();
    shape_.designHeight = viewport.designHeight();
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

bool GlDrawList::add(const RenderCommand& command, const Viewport& viewport) {
    const std::vector<Vertex>& vertices = command.vertices;
    const std::vector<uint16_t>& indices = command.indices;
    const size_t count = indices.size() - indices.size() % 3;
    if (vertices.empty() || count == 0) {
        return true;
    }
    // GL would read past the vertex array for an index beyond it.
    if (*std::max_element(indices.begin(), indices.begin() + long(count)) >= vertices.size()) {
        return false;
    }
    GlDrawState state;
    if (command.texture) {
        state.textureName = command.texture->name();
        state.textureRevision = command.texture->revision();
    }
    state.blend = command.blend;
    applyScissor(viewport, state);
    const bool moveHere = isAffine(command.modelView);
    if (!moveHere) {
        state.modelView = command.modelView;
    }

    const size_t base = vertices_.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    if (moveHere && !(command.modelView == Matrix4::identity())) {
        for (auto vertex = vertices_.begin() + long(base); vertex != vertices_.end(); ++vertex) {
            command.modelView.transformPoint(vertex->x, vertex->y, vertex->z);
        }
    }
    const size_t firstIndex = indices_.size();
    for (size_t i = 0; i < count; ++i) {
        indices_.push_back(uint32_t(base + indices[i]));
    }
    if (batches_.empty() || batches_.back().state != state) {
        batches_.push_back({state, command.texture, firstIndex, 0, {}, {}});
    }
    GlBatch& batch = batches_.back();
    batch.indexCount += count;
    if (moveHere) {
        for (auto vertex = vertices_.begin() + long(base); vertex != vertices_.end(); ++vertex) {
            batch.box.add(vertex->x, vertex->y);
        }
        if (opaqueReplaces(state.blend)) {
            DesignBox cover = opaqueRectangle(&vertices_[base], vertices.size(), indices);
            if (cover.area() > batch.cover.area()) {
                batch.cover = cover;
            }
        }
    }
    return true;
}

bool GlDrawList::operator==(const GlDrawList& other) const {
    if (!(shape_ == other.shape_) || batches_.size() != other.batches_.size()) {
        return false;
    }
    for (size_t i = 0; i < batches_.size(); ++i) {
        const GlBatch& a = batches_[i];
        const GlBatch& b = other.batches_[i];
        if (a.state != b.state || a.firstIndex != b.firstIndex || a.indexCount != b.indexCount) {
            return false;
        }
    }
    return sameBytes(vertices_, other.vertices_) && sameBytes(indices_, other.indices_);
}

} // namespace eng
