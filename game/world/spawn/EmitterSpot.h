#pragma once

#include "EntityEmitter.h"

class SpriteToScreen;

// Releases its entities at one point, or for a path follower at its starting point on the path.
class EmitterSpot : public EntityEmitter {
public:
    EmitterSpot(EntityEngine* engine, EntityDefs* defs, ControllerTypes* types);

    void emit() override;
    // Also "posx" and "posy", the emission point.
    void readXML(bool timeAttack, ZGUI::XmlElement& element) override;
    using EntityEmitter::draw;
    // Editor view: the base's drawing, and the preview entity at the emission point.
    void draw(ZGUI::Window* window, SpriteToScreen* screen);

    void setPos(double x, double y);
    double getPosX() const { return posX; }
    double getPosY() const { return posY; }

private:
    double posX = 0;
    double posY = 0;
};
