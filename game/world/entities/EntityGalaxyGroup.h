#pragma once

#include "Entity.h"

#include <memory>

namespace ZGUI {
class EmitTimer;
class Window;
} // namespace ZGUI
class EntityDef;

// An entity that gives off a glow of stars from the play screen's particle pool while it is
// neither swallowed nor flagged for deletion.
class EntityGalaxyGroup : public Entity {
public:
    EntityGalaxyGroup(EntityDef* def, ZGUI::Window* window);
    ~EntityGalaxyGroup() override;

    void update() override;

private:
    std::unique_ptr<ZGUI::EmitTimer> emitTimer;
};
