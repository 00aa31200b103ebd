#include "HeavyLevelRun.h"

#include "EmitterShot.h"
#include "EntityDefs.h"
#include "EntityEmitter.h"
#include "EntityEngine.h"
#include "HeavyLevel.h"
#include "Timer.h"
#include "XmlDocument.h"
#include "XmlElement.h"
#include "ZGUIRandom.h"

#include <chrono>
#include <cstdlib>

namespace goo_bench {

namespace {

constexpr double kFrameTime = 1.0 / 60;
constexpr int kWarmUpFrames = 300;
constexpr unsigned kSeed = 20261231;

} // namespace

HeavyLevelRun::HeavyLevelRun()
    : window_(std::make_unique<GameWindow>()), defs_(EntityDefs::fromText(HeavyLevel::kindsXml())) {
    std::srand(kSeed);
    window_->setLevelWidth(HeavyLevel::kWidth);
    window_->setLevelHeight(HeavyLevel::kHeight);
    engine_ = std::make_unique<EntityEngine>(window_.get());
    engine_->createPartionLayers(HeavyLevel::kWidth, HeavyLevel::kHeight);
    ZGUI::Timer::staticDeltaT = kFrameTime;
    ZGUI::Timer::staticDeltaTFloat = float(kFrameTime);

    ZGUI::XmlDocument document;
    document.loadString(HeavyLevel::levelXml());
    ZGUI::XmlElement root = document.getRoot();
    const auto start = std::chrono::steady_clock::now();
    root.forEachChild("emitter", [this](ZGUI::XmlElement& element) {
        emitters_.push_back(
            EntityEmitter::createFromXML(false, element, engine_.get(), defs_.get(), &types_));
        if (auto* shots = dynamic_cast<EmitterShot*>(emitters_.back().get())) {
            shots_ = shots;
        }
    });
    loadSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const auto& emitter : emitters_) {
        while (emitter->isRandomEmit() && emitter.get() != shots_ && emitter->lessThanMaxEmitted()) {
            emitter->emit();
        }
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        updateEmitters();
        engine_->update();
    }
}

// The entities tell their emitters when they go, so they go first.
HeavyLevelRun::~HeavyLevelRun() {
    engine_.reset();
}

void HeavyLevelRun::updateEmitters() {
    for (const auto& emitter : emitters_) {
        emitter->update();
    }
    while (shots_ && shots_->lessThanMaxEmitted()) {
        shots_->emit({ZGUI::randomDouble(-1500, 1500), ZGUI::randomDouble(-1000, 1000)},
                     ZGUI::randomDouble(0, 360));
    }
}

} // namespace goo_bench
