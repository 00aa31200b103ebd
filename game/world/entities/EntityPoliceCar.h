#pragma once

#include "Entity.h"

#include <memory>

namespace ZGUI {
class EmitTimer;
class ImageMap;
class Sprite;
class Window;
} // namespace ZGUI
class EntityDef;
class SpriteToScreen;

// A police car with a roof light that flashes from side to side about 4.5 times a second, except
// while a first-run controller steers it.
class EntityPoliceCar : public Entity {
public:
    EntityPoliceCar(EntityDef* def, ZGUI::Window* window);
    ~EntityPoliceCar() override;

    void update() override;
    void draw(SpriteToScreen* screen) override;

    // 0 before the first update outside first mode, then 1 or 2: the side the light shows.
    int getLightPhase() const { return lightPhase; }

private:
    std::unique_ptr<ZGUI::EmitTimer> flashTimer;
    ZGUI::ImageMap* lightImageMap; // the registry's "policelight" map, not owned
    std::unique_ptr<ZGUI::Sprite> lightSprite;
    int lightPhase = 0;
};
