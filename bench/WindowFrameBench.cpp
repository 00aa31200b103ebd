// Frames in a real window (the SDL back end, OpenGL): what one costs the whole
// process, the GL driver's threads included. Needs a display: run it under
// `xvfb-run -a -s "-screen 0 1280x720x24"`. Frames are not paced (the pacer
// only sleeps), so each iteration is one frame's work: events, the renderer's
// pass into the GL target, the swap.
#include "FrameLoop.h"
#include "SdlBackend.h"
#include "Texture.h"
#include "Viewport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSpriteSide = 32;

// How a frame's sprites change from one frame to the next.
enum class Motion {
    Still,     // the same frame again and again
    OneMoving, // the first sprite one pixel further each frame, the others still
    Moving,    // every sprite one pixel further each frame
};

// A 1280x720 window with a design area of the same size and a 32x32 picture.
class WindowFrame {
public:
    WindowFrame() {
        auto backend = std::make_unique<eng::SdlBackend>();
        backend_ = backend.get();
        frameLoop_ = std::make_unique<eng::FrameLoop>(std::move(backend));
        if (!backend_->open(*frameLoop_, kWidth, kHeight)) {
            return;
        }
        open_ = true;
        auto viewport = std::make_unique<eng::Viewport>(float(kWidth), float(kHeight));
        viewport->setDesignResolution(float(kWidth), float(kHeight), eng::ResolutionPolicy::ShowAll);
        frameLoop_->setViewport(std::move(viewport));
        std::vector<uint8_t> rgba(size_t(kSpriteSide) * kSpriteSide * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            // A soft disc, premultiplied: the usual sprite.
            int x = int(i / 4) % kSpriteSide - kSpriteSide / 2,
                y = int(i / 4) / kSpriteSide - kSpriteSide / 2;
            uint8_t alpha = x * x + y * y < kSpriteSide * kSpriteSide / 4 ? 255 : 0;
            rgba[i] = rgba[i + 1] = rgba[i + 2] = uint8_t(alpha / 2);
            rgba[i + 3] = alpha;
        }
        picture_ = new eng::Texture(kSpriteSide, kSpriteSide, std::move(rgba));
    }
    ~WindowFrame() {
        if (picture_) {
            picture_->release();
        }
        backend_->close();
    }

    bool isOpen() const { return open_; }

    // One frame of `count` sprites, each placed by a model-view matrix of its own as the game
    // places them; the first `moved` of them `shift` pixels to the right.
    void draw(int count, int moved, float shift) {
        eng::Renderer& renderer = frameLoop_->renderer();
        const float side = float(kSpriteSide);
        const eng::Vertex corners[4] = {{0, 0, 0, 255, 255, 255, 255, 0, 1},
                                        {side, 0, 0, 255, 255, 255, 255, 1, 1},
                                        {side, side, 0, 255, 255, 255, 255, 1, 0},
                                        {0, side, 0, 255, 255, 255, 255, 0, 0}};
        const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
        const int columns = (kWidth - kSpriteSide) / 8;
        for (int i = 0; i < count; ++i) {
            float x = float((i * 8) % (columns * 8)) + (i < moved ? shift : 0);
            float y = float((i / columns * 24) % (kHeight - kSpriteSide));
            renderer.addTriangles(float(i), picture_, eng::BlendPair::premultiplied(),
                                  {corners, 4, indices, 6}, eng::Matrix4::translation(x, y, 0));
        }
        backend_->pollEvents(*frameLoop_, 0);
        renderer.render(backend_->renderTarget(), *frameLoop_->viewport());
        backend_->present();
    }

private:
    std::unique_ptr<eng::FrameLoop> frameLoop_;
    eng::SdlBackend* backend_ = nullptr;
    eng::Texture* picture_ = nullptr;
    bool open_ = false;
};

void BM_WindowFrame(benchmark::State& state, Motion motion) {
    WindowFrame window;
    if (!window.isOpen()) {
        state.SkipWithError("no window (is DISPLAY set?)");
        return;
    }
    const int count = int(state.range(0));
    long frame = 0;
    for (auto _ : state) {
        const int moved = motion == Motion::Still ? 0 : motion == Motion::OneMoving ? 1 : count;
        window.draw(count, moved, float(frame % 8));
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK_CAPTURE(BM_WindowFrame, still, Motion::Still)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFrame, one_moving, Motion::OneMoving)
    ->Arg(100)
    ->Arg(1000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFrame, moving, Motion::Moving)
    ->Arg(100)
    ->Arg(1000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
