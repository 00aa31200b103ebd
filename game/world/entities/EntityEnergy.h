#pragma once

#include "Entity.h"

#include <memory>

namespace ZGUI {
class EmitTimer;
class Window;
} // namespace ZGUI
class EntityDef;

// An entity that gives off a spray of sparks from the play screen's particle pool while it is
// neither swallowed nor flagged for deletion.
class EntityEnergy : public Entity {
public:
    EntityEnergy(EntityDef* def, ZGUI::Window* window);
    ~EntityEnergy() override;

    void update() override;

private:
    std::unique_ptr<ZGUI::EmitTimer> emitTimer;
};
