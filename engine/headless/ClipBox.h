#pragma once

namespace eng {

// The frame pixels a command may change: viewport and scissor cut to the frame.
struct ClipBox {
    int x0, y0, x1, y1; // frame pixels, top left origin, x1 and y1 exclusive
};

} // namespace eng
