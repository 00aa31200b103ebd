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

template <typename T> bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

} // namespace

bool GlFrameShape::operator==(const GlFrameShape& o) const {
    return frameWidth == o.frameWidth && frameHeight == o.frameHeight && areaX == o.areaX &&
           areaY == o.areaY && areaWidth == o.areaWidth && areaHeight == o.areaHeight &&
           designWidth == o.designWidth && designHeight == o.designHeight;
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
    if (!batches_.empty() && batches_.back().state == state) {
        batches_.back().indexCount += count;
    } else {
        batches_.push_back({state, command.texture, firstIndex, count});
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
