// The window tree: whole headless frames of the frame driver (game clock,
// window manager update and draw, the renderer's pass) with N child windows
// under the root, to show how a frame grows with the number of windows.
#include "FrameDriver.h"
#include "Manager.h"
#include "Shapes.h"
#include "ToolkitHarness.h"
#include "Window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kTileSide = 20;

// A window that fills its rectangle, as the simplest widget draws itself: one quad.
class Tile : public ZGUI::Window {
public:
    void drawBetweenWindowAndTransition() override {
        const int x = getAbsPixPosX(), y = getAbsPixPosY();
        ZGUI::Shapes::instance()->drawFillRect(x, y, x + getPixWidth(), y + getPixHeight(), 0.3, 0.8, 0.4,
                                               getOpacity());
    }
};

// The toolkit with the frame driver running and `count` windows of the kind
// laid out in rows under the root. The windows (owned here) leave the tree
// before they are deleted, since a window does not delete its children.
// At the end the harness deletes the toolkit first; its frame loop then ends the
// frame driver, whose shutdown finds nothing left to delete.
template <class Child> class WindowTree {
public:
    explicit WindowTree(int count) {
        toolkit_.frameLoop->run(std::make_unique<FrameDriver>());
        const int perRow = toolkit_.manager()->getWidth() / kTileSide;
        for (int i = 0; i < count; ++i) {
            auto child = std::make_unique<Child>();
            child->setPixSize(kTileSide - 2, kTileSide - 2);
            child->setPixPosX((i % perRow) * kTileSide);
            child->setPixPosY((i / perRow) * kTileSide);
            toolkit_.manager()->addWindow(child.get());
            children_.push_back(std::move(child));
        }
    }
    ~WindowTree() {
        for (const auto& child : children_) {
            toolkit_.manager()->removeWindow(child.get());
        }
    }

    void frame() { toolkit_.frameLoop.frame(); }
    // The render commands of the last frame.
    size_t commands() { return toolkit_.frameLoop->renderer().lastFrame().size(); }

private:
    goo_test::ToolkitHarness toolkit_;
    std::vector<std::unique_ptr<Child>> children_;
};

template <class Child> void BM_WindowTreeFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    WindowTree<Child> tree(count);
    for (auto _ : state) {
        tree.frame();
    }
    state.counters["commands"] = double(tree.commands());
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}

void windowCounts(benchmark::internal::Benchmark* bench) {
    bench->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
}

// Bare windows: the tree walk, layout and pointer messages alone.
BENCHMARK_TEMPLATE(BM_WindowTreeFrame, ZGUI::Window)->Name("BM_WindowTreeFrame/bare")->Apply(windowCounts);
// Windows that each draw one quad.
BENCHMARK_TEMPLATE(BM_WindowTreeFrame, Tile)->Name("BM_WindowTreeFrame/filled")->Apply(windowCounts);

} // namespace
