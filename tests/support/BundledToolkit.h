#pragma once

#include "GameFolders.h"

#include <cstdint>
#include <vector>

namespace eng {
class Texture;
}
namespace ZGUI {
class Window;
}

namespace goo_test {

// A game data layer over the bundled content folder (pictures, image maps,
// fonts) on a headless screen.
class BundledToolkit : public GameFolders {
public:
    BundledToolkit(int screenWidth, int screenHeight);
};

// One queued triangle command as a widget test reads it: the box of its
// vertices in window pixels, the colour of its first vertex and its texture.
struct QueuedQuad {
    float left, top, right, bottom;
    uint8_t r, g, b, a;
    const eng::Texture* texture;
};

// The commands queued in this frame from the index `from` on.
std::vector<QueuedQuad> queuedQuads(DrawingTestWindow& drawing, size_t from, float windowHeight);
// Updates and draws the window once; the commands that queued.
std::vector<QueuedQuad> updateAndDraw(ZGUI::Window& window, DrawingTestWindow& drawing, float windowHeight);

} // namespace goo_test
