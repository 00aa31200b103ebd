// Text: laying out and drawing one paragraph of N sentences with a TrueType
// face through the multi-line routine, in a 600-pixel column.
#include "DrawingTestWindow.h"
#include "KCore.h"
#include "KTrueText.h"
#include "KWindow.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr long kLeft = 40;
constexpr long kRight = 640;
constexpr long kTop = 20;
constexpr long kStyleLeft = 0;
constexpr long kStyleJustified = 3;

// The bundled face when the content has it, else the system's copy of the same font.
std::string fontPath() {
    const std::string bundled = std::string(GOO_SOURCE_DIR) + "/content/host_assets/f/DejaVuSans.ttf";
    return std::filesystem::exists(bundled) ? bundled : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::string paragraph(int sentences) {
    std::string text;
    for (int i = 0; i < sentences; ++i) {
        text += "The goo rolls over the moss, swallows a beetle and a button, and grows a little rounder. ";
    }
    return text;
}

// A headless window whose platform layer makes pictures (the face's glyph
// pages), and a 14-point face with its pages already rendered.
class TextFrame {
public:
    TextFrame() : window_(1280, 720) {
        delete KCore::createKWindow(0, true);
        window_.rasteriser().setCapturing(false);
        face_ = std::make_unique<KTrueText>(fontPath().c_str());
        face_->setHeightPt(14);
    }
    goo_test::DrawingTestWindow& window() { return window_; }
    KTrueText& face() { return *face_; }

private:
    goo_test::DrawingTestWindow window_;
    std::unique_ptr<KTrueText> face_;
};

// Wrapping and measuring only, as a screen does to size a text box.
void BM_ParagraphLayout(benchmark::State& state, long style) {
    TextFrame frame;
    const std::string text = paragraph(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.face().getMultilineHeight(text.c_str(), kLeft, kRight, kTop, style));
    }
    state.SetComplexityN(long(text.size()));
    state.SetBytesProcessed(state.iterations() * long(text.size()));
}

// One frame drawing the paragraph: layout, a glyph blit per character, the renderer's pass.
void BM_ParagraphDraw(benchmark::State& state, long style) {
    TextFrame frame;
    const std::string text = paragraph(int(state.range(0)));
    for (auto _ : state) {
        frame.window().beginFrame();
        frame.face().drawMultiline(text.c_str(), kLeft, kRight, kTop, style);
        frame.window().render();
    }
    state.counters["commands"] = double(frame.window().renderer().lastFrame().size());
    state.SetComplexityN(long(text.size()));
    state.SetBytesProcessed(state.iterations() * long(text.size()));
}

// Up to 32 sentences (about 2900 characters): one paragraph stays inside the
// routine's paragraph buffer and the frame's quad budget.
void sentenceCounts(benchmark::internal::Benchmark* bench) {
    bench->Arg(1)->Arg(4)->Arg(16)->Arg(32)->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(BM_ParagraphLayout, left, kStyleLeft)->Apply(sentenceCounts);
BENCHMARK_CAPTURE(BM_ParagraphLayout, justified, kStyleJustified)->Apply(sentenceCounts);
BENCHMARK_CAPTURE(BM_ParagraphDraw, left, kStyleLeft)->Apply(sentenceCounts);
BENCHMARK_CAPTURE(BM_ParagraphDraw, justified, kStyleJustified)->Apply(sentenceCounts);

} // namespace
