/*
 * Points a headless toolkit at the bundled content and turns queued triangle commands into boxes a
 * test can compare. updateAndDraw notes the queue's length, runs the widget and passes that length
 * to queuedQuads, so commands queued earlier in the frame are left out.
 */
#include "BundledToolkit.h"

#include "FileSystem.h"
#include "TestPaths.h"
#include "Window.h"

#include <algorithm>

namespace goo_test {

BundledToolkit::BundledToolkit(int screenWidth, int screenHeight) : GameFolders(screenWidth, screenHeight) {
    frameLoop().files().setContentPath(testDataDir() + "/../content");
}

std::vector<QueuedQuad> queuedQuads(DrawingTestWindow& drawing, size_t from, float windowHeight) {
    std::vector<QueuedQuad> out;
    auto triangles = drawing.pendingTriangles();
    for (size_t i = from; i < triangles.size(); ++i) {
        const eng::RenderCommand& command = *triangles[i];
        // The box starts inside out, so the first vertex replaces all four sides. A command
        // without vertices keeps these extremes and a colour of zeros.
        QueuedQuad q{1e9f, 1e9f, -1e9f, -1e9f, 0, 0, 0, 0, command.texture};
        for (size_t v = 0; v < command.vertices.size(); ++v) {
            WindowPoint p = windowPoint(command, v, windowHeight);
            q.left = std::min(q.left, p.x);
            q.top = std::min(q.top, p.y);
            q.right = std::max(q.right, p.x);
            q.bottom = std::max(q.bottom, p.y);
        }
        if (!command.vertices.empty()) {
            q.r = command.vertices[0].r;
            q.g = command.vertices[0].g;
            q.b = command.vertices[0].b;
            q.a = command.vertices[0].a;
        }
        out.push_back(q);
    }
    return out;
}

std::vector<QueuedQuad> updateAndDraw(ZGUI::Window& window, DrawingTestWindow& drawing, float windowHeight) {
    const size_t before = drawing.pendingTriangles().size();
    window.update();
    window.draw();
    return queuedQuads(drawing, before, windowHeight);
}

} // namespace goo_test
