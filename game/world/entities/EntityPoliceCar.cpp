/*
 * Update advances the light's phase and draw reads it, laying an additive light sprite over the
 * body that the base has just drawn.
 */
#include "EntityPoliceCar.h"

#include "EmitTimer.h"
#include "ImageMaps.h"
#include "Sprite.h"

EntityPoliceCar::EntityPoliceCar(EntityDef* def, ZGUI::Window* window)
    : Entity(def, window), flashTimer(std::make_unique<ZGUI::EmitTimer>(4.511744)),
      lightImageMap(ZGUI::ImageMaps::get("policelight")),
      lightSprite(std::make_unique<ZGUI::Sprite>(window)) {
    lightSprite->setImageMap(lightImageMap);
    lightSprite->setCell(0);
}

EntityPoliceCar::~EntityPoliceCar() = default;

void EntityPoliceCar::update() {
    Entity::update();
    if (firstControllerActive) {
        return;
    }
    // The first update outside first mode turns the light on without asking the timer, so swapping
    // starts with the update after it.
    if (lightPhase == 0) {
        lightPhase = 1;
        return;
    }
    // A frame with two or more swaps due leaves the light where it is.
    if (flashTimer->update() == 1) {
        lightPhase = lightPhase == 1 ? 2 : 1;
    }
}

void EntityPoliceCar::draw(SpriteToScreen* screen) {
    Entity::draw(screen);
    if (lightPhase == 0) {
        return;
    }
    const double b = getBiggerDim();
    // The offset is in the car's own frame until it is turned by the car's angle. A bigger
    // dimension of 100 puts the light 5 along and 10 to one side.
    ZGUI::Vector2d offset(b * 0.05, lightPhase == 1 ? b * 0.1 : -b * 0.1);
    offset.rotatePoint(getAngle());
    lightSprite->setAdditiveColour(true);
    lightSprite->setWidth(getWidth() * 0.3);
    lightSprite->setPos(pos + offset);
    lightSprite->draw(screen);
}
