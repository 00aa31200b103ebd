#pragma once

#include "HeadlessFrameLoop.h"
#include "KWindowHost.h"
#include "Renderer.h"
#include "SoftwareRasteriser.h"

#include <memory>
#include <vector>

namespace goo_test {

// A headless frame loop with a platform window of the given size, for tests
// that draw pictures: frames are started the way the frame driver starts
// them, and rendered into the software rasteriser on request.
class DrawingTestWindow {
public:
    DrawingTestWindow(int width, int height);
    ~DrawingTestWindow();

    // Frame start as the frame driver does it: the renderer stored, the pools reset.
    void beginFrame();
    // Renders the queued commands into the rasteriser (the commands then are lastFrame()).
    void render();

    eng::FrameLoop& frameLoop() { return *frameLoop_; }
    eng::Renderer& renderer() { return frameLoop_->renderer(); }
    KWindowHost& window() { return *window_; }
    // Lets go of the window host, for an owner that took it (the window manager deletes its platform
    // window); window() is not used afterwards.
    void releaseWindow() { static_cast<void>(window_.release()); }
    eng::SoftwareRasteriser& rasteriser();
    // The queued triangle commands of this frame, in queue order.
    std::vector<const eng::RenderCommand*> pendingTriangles();

    struct Rgba {
        int r, g, b, a;
    };
    // A pixel of the last rendered frame, rows from the top.
    Rgba pixel(int x, int y);

private:
    HeadlessFrameLoop frameLoop_;
    std::unique_ptr<KWindowHost> window_;
};

// A vertex of a command after its model-view matrix, in window pixels with
// the origin at the top left (y down), as the caller of a blit speaks.
struct WindowPoint {
    float x, y;
};
WindowPoint windowPoint(const eng::RenderCommand& command, size_t vertex, float windowHeight);

} // namespace goo_test
