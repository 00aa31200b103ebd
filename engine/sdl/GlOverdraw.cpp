#include "GlOverdraw.h"

#include "GlDrawList.h"

namespace eng {

namespace {

// The pixels of the area a batch may touch: within its box and its scissor.
PixelRect clipOf(const GlBatch& batch, const PixelRect& area) {
    const GlDrawState& state = batch.state;
    if (!state.scissored) {
        return area;
    }
    return area.clippedTo({state.scissorX, state.scissorY, state.scissorWidth, state.scissorHeight});
}

} // namespace

void GlOverdraw::find(const GlDrawList& list, const PixelRect& area,
                      const std::function<bool(const GlBatch&)>& opaqueTexture, std::vector<char>& hidden,
                      bool& clearHidden) {
    const std::vector<GlBatch>& batches = list.batches();
    const GlFrameShape& shape = list.shape();
    hidden.assign(batches.size(), 0);
    // The largest cover of the batches after the one looked at: one rectangle is all it keeps.
    PixelRect cover;
    for (size_t i = batches.size(); i-- > 0;) {
        const GlBatch& batch = batches[i];
        if (!(batch.state.modelView == Matrix4::identity())) {
            continue; // placed by GL: its box is not known here
        }
        const PixelRect clip = clipOf(batch, area);
        const PixelRect touched = shape.touchedPixels(batch.box).clippedTo(clip);
        if (touched.empty() || cover.contains(touched)) {
            hidden[i] = 1;
            continue;
        }
        if (batch.cover.empty() || (batch.state.textureName != 0 && !opaqueTexture(batch))) {
            continue;
        }
        const PixelRect covered = shape.coveredPixels(batch.cover).clippedTo(clip);
        if (covered.area() > cover.area()) {
            cover = covered;
        }
    }
    clearHidden = cover.contains(area);
}

} // namespace eng
