#include "Renderer.h"
#include "Viewport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Records what reaches the target, in order: triangles by their first vertex's x.
class RecordingTarget : public eng::RenderTarget {
public:
    explicit RecordingTarget(std::string& log) : log_(log) {}
    void beginFrame(const eng::Viewport&) override { log_ += "["; }
    void drawTriangles(const eng::RenderCommand& command, const eng::Viewport&) override {
        log_ += "t" + std::to_string(int(command.vertices[0].x));
    }
    void endFrame(const eng::Viewport&) override { log_ += "]"; }

private:
    std::string& log_;
};

void addTriangle(eng::Renderer& renderer, float order, int tag) {
    eng::Vertex vertices[3] = {};
    vertices[0].x = float(tag);
    uint16_t indices[3] = {0, 1, 2};
    renderer.addTriangles(order, nullptr, eng::BlendPair::premultiplied(), {vertices, 3, indices, 3},
                          eng::Matrix4::identity());
    vertices[0].x = -1; // the renderer copied the batch: reusing the buffer changes nothing
}

TEST(RendererTest, CommandsRenderInAscendingOrderStableWithCustomCallbacksInterleaved) {
    eng::Renderer renderer;
    eng::Viewport viewport(8, 8);
    std::string log;
    RecordingTarget target(log);

    addTriangle(renderer, 5, 1);
    renderer.addCustom(2, [&] { log += "c2"; });
    addTriangle(renderer, -5000, 2);
    addTriangle(renderer, 5, 3); // same order as the first: stays after it
    renderer.addCustom(5, [&] { log += "c5"; });
    addTriangle(renderer, 3.5f, 4);
    renderer.addTriangles(1, nullptr, eng::BlendPair::premultiplied(), {},
                          eng::Matrix4::identity()); // empty: ignored

    ASSERT_EQ(renderer.pending().size(), 6u);
    renderer.render(target, viewport);
    EXPECT_EQ(log, "[t2c2t4t1t3c5]");

    // The frame stays readable, in drawing order, and the queue starts empty.
    EXPECT_TRUE(renderer.pending().empty());
    ASSERT_EQ(renderer.lastFrame().size(), 6u);
    EXPECT_EQ(renderer.lastFrame()[0].order, -5000);
    EXPECT_EQ(renderer.lastFrame()[5].kind, eng::RenderCommand::Kind::Custom);
    EXPECT_EQ(renderer.lastFrame()[2].vertices[0].x, 4);
}

TEST(RendererTest, CommandsQueuedByACallbackBelongToTheNextFrame) {
    eng::Renderer renderer;
    eng::Viewport viewport(8, 8);
    std::string log;
    RecordingTarget target(log);
    renderer.addCustom(0, [&] { addTriangle(renderer, -1, 7); });
    renderer.render(target, viewport);
    EXPECT_EQ(log, "[]");
    renderer.render(target, viewport);
    EXPECT_EQ(log, "[][t7]");
}

} // namespace
