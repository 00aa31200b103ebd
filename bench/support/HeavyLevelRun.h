#pragma once

#include "GameWindow.h"
#include "TempDir.h"
#include "ToolkitHarness.h"

#include <memory>
#include <string>

class EntityEngine;

namespace goo_bench {

// The heavy level played by the play screen: the level file and its kinds are written to a content
// folder of their own, the play screen loads the level (its emitters read, their paths resampled),
// every random emitter is filled up to its maximum alive and the level is warmed up. A frame is what
// the play screen runs for the world: every emitter's update in file order, then the entity engine's.
class HeavyLevelRun {
public:
    HeavyLevelRun();
    ~HeavyLevelRun();

    // The emitters' part of a frame.
    void updateEmitters();
    EntityEngine& engine();
    // Seconds that loading the level took.
    double getLoadSeconds() const { return loadSeconds_; }

private:
    static std::string makeContent(const goo_test::TempDir& dir);

    goo_test::TempDir content_;
    goo_test::ToolkitHarness harness_;
    std::unique_ptr<GameWindow> window_;
    double loadSeconds_ = 0;
};

} // namespace goo_bench
