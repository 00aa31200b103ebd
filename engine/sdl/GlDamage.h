#pragma once

#include "PixelRect.h"

namespace eng {

class GlDrawList;

// Where two frames of the same make-up differ: the part of the window that
// must be drawn again to turn the older frame into the newer. Frames are of the
// same make-up when they have the same shape, batches over the same index runs
// and the same indices; a change of vertices, of a batch's texture (or its
// pixels), blend or scissor then damages the boxes the changed triangles cover
// in either frame. Anything else (a command more or less, another window size)
// damages the whole frame.
class GlDamage {
public:
    // False when the frames are not of the same make-up. Otherwise the damaged pixels
    // go in `damage`, empty when the frames draw the same.
    static bool between(const GlDrawList& older, const GlDrawList& newer, PixelRect& damage);
};

} // namespace eng
