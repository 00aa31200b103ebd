#pragma once

#include "Entity.h"

#include <memory>

namespace ZGUI {
class EmitTimer;
class Window;
} // namespace ZGUI
class EntityDef;

// An entity that leaves a trail of thrown soil from the play screen's particle pool (two
// particles an emission), except on a slow device or while swallowed or flagged for deletion.
class EntitySoil : public Entity {
public:
    EntitySoil(EntityDef* def, ZGUI::Window* window);
    ~EntitySoil() override;

    void update() override;

private:
    std::unique_ptr<ZGUI::EmitTimer> emitTimer;
};
