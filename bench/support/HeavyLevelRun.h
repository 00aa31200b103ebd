#pragma once

#include "ControllerTypes.h"
#include "GameWindow.h"
#include "ToolkitHarness.h"

#include <memory>
#include <vector>

class EmitterShot;
class EntityDefs;
class EntityEmitter;
class EntityEngine;

namespace goo_bench {

// The heavy level running on a play screen of its size: its emitters read from the level text
// (paths resampled), filled up to their maximum alive, then warmed up. A frame is what the play
// screen runs for the world: every emitter's update in file order, then the entity engine's.
// Shots are routed by the play screen from its own level's emitters, so here the shot emitter is
// kept at its maximum alive at random places, as busy attackers would keep it.
class HeavyLevelRun {
public:
    HeavyLevelRun();
    ~HeavyLevelRun();

    // The emitters' part of a frame (the shots topped up included).
    void updateEmitters();
    EntityEngine& engine() { return *engine_; }
    // Seconds that reading the level's emitters took.
    double getLoadSeconds() const { return loadSeconds_; }

private:
    goo_test::ToolkitHarness harness_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<EntityDefs> defs_;
    ControllerTypes types_;
    std::vector<std::unique_ptr<EntityEmitter>> emitters_;
    std::unique_ptr<EntityEngine> engine_;
    EmitterShot* shots_ = nullptr;
    double loadSeconds_ = 0;
};

} // namespace goo_bench
