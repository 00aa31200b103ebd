#pragma once

#include "PixelRect.h"

#include <functional>
#include <vector>

namespace eng {

class GlDrawList;
struct GlBatch;

// The batches of a frame that would draw nothing visible inside an area, each
// lying (within the area) under an opaque rectangle drawn after it, as a screen's
// background hides the backdrop drawn before it; and whether the frame's clear is
// hidden too. Software GL pays for every pixel drawn, hidden or not.
class GlOverdraw {
public:
    // `opaqueTexture` tells whether a batch's texture has no texel that is not wholly opaque
    // (asked only of textured batches with a cover). `hidden` gets a flag per batch.
    static void find(const GlDrawList& list, const PixelRect& area,
                     const std::function<bool(const GlBatch&)>& opaqueTexture, std::vector<char>& hidden,
                     bool& clearHidden);
};

} // namespace eng
