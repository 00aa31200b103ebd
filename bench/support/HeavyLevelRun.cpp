/*
 * Sets up a repeatable run of the heavy level. The constructor writes the content files, loads the
 * level through a GameWindow, fills the emitters and plays the first frames; callers then step it
 * with updateEmitters followed by the engine's update, the same order as the warm-up.
 */
#include "HeavyLevelRun.h"

#include "EntityEmitter.h"
#include "EntityEngine.h"
#include "GameFolders.h"
#include "HeavyLevel.h"
#include "Timer.h"

#include <chrono>
#include <cstdlib>

namespace goo_bench {

namespace {

constexpr double kFrameTime = 1.0 / 60;
constexpr int kWarmUpFrames = 300;
constexpr unsigned kSeed = 20261231;

} // namespace

std::string HeavyLevelRun::makeContent(const goo_test::TempDir& dir) {
    const std::string folder = dir.path() + "/";
    goo_test::writeFile(folder + "host_assets/levels_full/heavy.xml", HeavyLevel::levelXml());
    goo_test::writeFile(folder + "host_assets/graphics/full/entitydefs.xml", HeavyLevel::kindsXml());
    return folder;
}

// content_ is declared before harness_, so the folder exists when makeContent writes into it, and
// it outlives both the harness and the window.
HeavyLevelRun::HeavyLevelRun()
    : content_("gooheavy"), harness_(1024, 768, makeContent(content_)),
      window_(std::make_unique<GameWindow>()) {
    // Seeded before the load, so that random numbers drawn while loading repeat from run to run
    // too.
    std::srand(kSeed);
    const auto start = std::chrono::steady_clock::now();
    window_->loadLevel("heavy.xml", GameWindow::kCasual);
    loadSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ZGUI::Timer::staticDeltaT = kFrameTime;
    ZGUI::Timer::staticDeltaTFloat = float(kFrameTime);
    for (const auto& emitter : window_->getEmitters()) {
        // Shot emitters fill only from their attackers' shots.
        while (emitter->isRandomEmit() && emitter->getShotEmitNum() < 0 && emitter->lessThanMaxEmitted()) {
            emitter->emit();
        }
    }
    // At 1/60 second a frame, 300 frames are 5 seconds of game time.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        updateEmitters();
        engine().update();
    }
}

HeavyLevelRun::~HeavyLevelRun() = default;

EntityEngine& HeavyLevelRun::engine() {
    return *window_->getEntityEngine();
}

void HeavyLevelRun::updateEmitters() {
    for (const auto& emitter : window_->getEmitters()) {
        emitter->update();
    }
}

} // namespace goo_bench
