// The drawing pipeline of one frame: N sprite blits queued into the engine's
// renderer after the frame driver's pool resets, then the renderer's pass over
// them (sorted by order number, handed to a target that rasterises nothing,
// as in every frame that is not a screenshot).
#include "AllocationCount.h"
#include "QuadFrame.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawFrame(benchmark::State& state, BlitKind kind) {
    QuadFrame frame;
    frame.window().rasteriser().setCapturing(false);
    const int count = int(state.range(0));
    for (int warm = 0; warm < 2; ++warm) { // both of the renderer's frames get their room
        frame.queue(kind, count);
        frame.window().render();
    }
    const std::size_t before = goo_bench::allocationCount();
    for (auto _ : state) {
        frame.queue(kind, count);
        frame.window().render();
    }
    // Heap allocations a warm frame makes (the goal is none).
    state.counters["allocs_per_frame"] = double(goo_bench::allocationCount() - before) / double(state.iterations());
    // Commands of the last frame: shows that the budget took every quad.
    state.counters["commands"] = double(frame.window().renderer().lastFrame().size());
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK_CAPTURE(BM_DrawFrame, plain, BlitKind::Plain)->Apply(quadCounts);
BENCHMARK_CAPTURE(BM_DrawFrame, rotated_zoomed, BlitKind::RotatedZoomed)->Apply(quadCounts);
BENCHMARK_CAPTURE(BM_DrawFrame, additive, BlitKind::Additive)->Apply(quadCounts);

} // namespace
