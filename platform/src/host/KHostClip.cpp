#include "KHostClip.h"

#include "FrameLoop.h"
#include "Viewport.h"

#include <algorithm>

void KHostClip::doAction() const {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    eng::Viewport* viewport = frameLoop ? frameLoop->viewport() : nullptr;
    if (!viewport) {
        return;
    }
    viewport->setScissorEnabled(enabled);
    if (enabled) {
        // GL refuses a negative box and would keep the previous one.
        viewport->setScissorInPoints(x, y, std::max(width, 0.0f), std::max(height, 0.0f));
    }
}
