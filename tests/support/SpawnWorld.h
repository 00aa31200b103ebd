#pragma once

#include "ControllerTypes.h"
#include "EntityEngine.h"
#include "GameWindow.h"
#include "PlayContent.h"
#include "ToolkitHarness.h"

#include <memory>
#include <string>
#include <vector>

class Entity;
class EntityDefs;
class EntityEmitter;

namespace goo_test {

// A level for emitter and controller tests: the play screen (2000 x 1500, no goo) with an entity
// engine and its collision grid, a catalogue of plain kinds without pictures ("fish"; "dart",
// which travels where it faces; "rock"; "greygoo" for the goo), and emitters read from the text of emitter
// elements. Frames run at 60 a second.
class SpawnWorld {
public:
    static constexpr double kWidth = 2000;
    static constexpr double kHeight = 1500;
    static constexpr double kFrameTime = 1.0 / 60;

    SpawnWorld();
    ~SpawnWorld();

    // An emitter read from the element's text, owned by this world and updated by frame(); none
    // for an unknown type.
    EntityEmitter* addEmitter(const std::string& xml);
    // An entity of the kind at pos with the area, straight into the engine (owned by it).
    Entity* addEntity(const std::string& kind, double x, double y, double area);
    // The level's goo, known to the play screen.
    Entity* addGoo(double x, double y, double area);
    // Frames of the play screen's order: every emitter, then the entity engine.
    void frames(int count);
    // Seconds of frames.
    void run(double seconds);
    // The live entities made by the emitter.
    std::vector<Entity*> entitiesOf(const EntityEmitter* emitter) const;

    EntityEngine& engine() { return *engine_; }
    EntityDefs& defs() { return *defs_; }
    GameWindow& window() { return *window_; }

private:
    PlayContent content_;
    ToolkitHarness harness_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<EntityDefs> defs_;
    ControllerTypes types_;
    std::vector<std::unique_ptr<EntityEmitter>> emitters_;
    std::unique_ptr<EntityEngine> engine_;
};

} // namespace goo_test
