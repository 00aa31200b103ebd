/*
 * Joins a headless frame loop to a platform window so that tests can look at drawing twice: as
 * queued commands before render, and as rasterised pixels after it.
 */
#include "DrawingTestWindow.h"

#include "KGraphicHost.h"
#include "Viewport.h"

namespace goo_test {

DrawingTestWindow::DrawingTestWindow(int width, int height) : frameLoop_(width, height) {
    window_ = std::make_unique<KWindowHost>(false);
    window_->createGameWindow(width, height, 32, true, "test", 0);
    rasteriser().setCapturing(true);
}

DrawingTestWindow::~DrawingTestWindow() {
    // The window goes first, while the frame loop still exists.
    window_.reset();
}

eng::SoftwareRasteriser& DrawingTestWindow::rasteriser() {
    return frameLoop_.rasteriser();
}

void DrawingTestWindow::beginFrame() {
    KGraphicHost::beginFrame(frameLoop_->renderer());
}

void DrawingTestWindow::render() {
    frameLoop_->renderer().render(rasteriser(), *frameLoop_->viewport());
}

// The pointers lead into the renderer's own queue, so use them before rendering or queuing more.
std::vector<const eng::RenderCommand*> DrawingTestWindow::pendingTriangles() {
    std::vector<const eng::RenderCommand*> triangles;
    for (const eng::RenderCommand& command : frameLoop_->renderer().pending()) {
        if (command.kind == eng::RenderCommand::Kind::Triangles) {
            triangles.push_back(&command);
        }
    }
    return triangles;
}

DrawingTestWindow::Rgba DrawingTestWindow::pixel(int x, int y) {
    const eng::SoftwareRasteriser& r = rasteriser();
    // Four bytes a pixel, row after row; x and y are not checked and must lie inside the picture.
    const uint8_t* p = &r.pixels()[(size_t(y) * size_t(r.width()) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

WindowPoint windowPoint(const eng::RenderCommand& command, size_t vertex, float windowHeight) {
    const eng::Vertex& v = command.vertices.at(vertex);
    float x = v.x, y = v.y, z = v.z;
    command.modelView.transformPoint(x, y, z);
    // Flips y: in a window 768 high, 700 becomes 68.
    return {x, windowHeight - y};
}

} // namespace goo_test
