// The headless back end's software rasteriser drawing one captured frame of N
// sprites into its 1280x720 picture: what a screenshot adds to a frame (the
// PNG encoding after it is not counted).
#include "QuadFrame.h"
#include "Viewport.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RasteriseFrame(benchmark::State& state, BlitKind kind) {
    QuadFrame frame;
    const int count = int(state.range(0));
    frame.queue(kind, count);
    frame.window().render(); // the commands, in drawing order, are now the last frame
    const eng::CommandList commands = frame.window().renderer().lastFrame();
    eng::SoftwareRasteriser& rasteriser = frame.window().rasteriser();
    const eng::Viewport& viewport = *frame.window().frameLoop().viewport();
    for (auto _ : state) {
        rasteriser.beginFrame(viewport);
        for (const eng::RenderCommand& command : commands) {
            rasteriser.drawTriangles(command, viewport);
        }
        rasteriser.endFrame(viewport);
        benchmark::DoNotOptimize(rasteriser.pixels().data());
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK_CAPTURE(BM_RasteriseFrame, plain, BlitKind::Plain)->Apply(quadCounts);
BENCHMARK_CAPTURE(BM_RasteriseFrame, rotated_zoomed, BlitKind::RotatedZoomed)->Apply(quadCounts);
BENCHMARK_CAPTURE(BM_RasteriseFrame, additive, BlitKind::Additive)->Apply(quadCounts);

} // namespace
