#pragma once

#include "DrawingTestWindow.h"
#include "KGraphicHost.h"

#include <benchmark/benchmark.h>

// How the sprites of a benchmark frame are blitted.
enum class BlitKind {
    Plain,         // blitAlphaRect at whole pixels
    RotatedZoomed, // blitAlphaRectFxF with an angle and a zoom of its own per sprite
    Additive,      // blitAlphaRectFxF, part transparent, from a picture in additive mode
};

// A 1280x720 headless window and a 32x32 sprite picture, with frames of
// sprite quads queued through the picture's blits as the game queues them.
class QuadFrame {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    static constexpr int kSpriteSide = 32;

    QuadFrame();

    // Starts a frame the way the frame driver does (renderer stored, pools
    // reset) and queues `count` sprites of the kind, spread over the window.
    // At most KGraphicHost::kMaxQuadsPerFrame are drawn; the rest are refused by the budget.
    void queue(BlitKind kind, int count);

    goo_test::DrawingTestWindow& window() { return window_; }

private:
    goo_test::DrawingTestWindow window_;
    KGraphicHost sprite_;
    KGraphicHost glow_;
};

// The frame pixels the triangles of a frame's commands cover (their areas
// added up, parts off the frame included): what a sprite benchmark's pixel rate counts.
double coveredPixels(const eng::CommandList& commands);

// The frame sizes of every sprite benchmark: 100, 1000 and the frame's whole
// quad budget, with the time fitted as growing linearly in the count.
void quadCounts(benchmark::internal::Benchmark* bench);
