// The headless back end's software rasteriser drawing one captured frame of N
// sprites into its 1280x720 picture: what a screenshot adds to a frame (the
// PNG encoding after it is not counted). Beside it, the peer: SDL2's own
// software renderer drawing the same plain quads (SDL_RenderGeometry, its blend mode).
// `pixels_per_second` is the quads' covered pixels over the CPU time.
#include "QuadFrame.h"
#include "Texture.h"
#include "Viewport.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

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
    state.counters["pixels_per_second"] =
        benchmark::Counter(coveredPixels(commands), benchmark::Counter::kIsIterationInvariantRate);
}

// The same frame's quads through SDL2's software renderer into a 1280x720 surface.
void BM_SdlSoftwarePeer(benchmark::State& state) {
    QuadFrame frame;
    const int count = int(state.range(0));
    frame.queue(BlitKind::Plain, count);
    frame.window().render();
    const eng::CommandList commands = frame.window().renderer().lastFrame();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, QuadFrame::kWidth, QuadFrame::kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer || commands.empty() || !commands[0].texture) {
        state.SkipWithError("no software renderer");
        return;
    }
    const eng::Texture& picture = *commands[0].texture;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture.pixelsWide(), picture.pixelsHigh());
    SDL_UpdateTexture(texture, nullptr, picture.pixels().data(), picture.pixelsWide() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Window pixels (origin top left) of every quad, as the rasteriser places them.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const eng::RenderCommand& command : commands) {
        const int base = int(vertices.size());
        for (const eng::Vertex& v : command.vertices) {
            float x = v.x, y = v.y, z = v.z;
            command.modelView.transformPoint(x, y, z);
            vertices.push_back({{x, float(QuadFrame::kHeight) - y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
        }
        for (uint16_t index : command.indices) {
            indices.push_back(base + index);
        }
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(),
                           int(indices.size()));
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(surface->pixels);
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["pixels_per_second"] =
        benchmark::Counter(coveredPixels(commands), benchmark::Counter::kIsIterationInvariantRate);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

BENCHMARK_CAPTURE(BM_RasteriseFrame, plain, BlitKind::Plain)->Apply(quadCounts);
BENCHMARK(BM_SdlSoftwarePeer)->Apply(quadCounts);
BENCHMARK_CAPTURE(BM_RasteriseFrame, rotated_zoomed, BlitKind::RotatedZoomed)->Apply(quadCounts);
BENCHMARK_CAPTURE(BM_RasteriseFrame, additive, BlitKind::Additive)->Apply(quadCounts);

} // namespace
