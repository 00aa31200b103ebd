/*
 * Turns a shape's local centre into a world position and sends an overlap test to the overload for
 * the other shape's type. The setters here store values without touching absPos, so computeAbs
 * must run after them and before a test or drawing that reads it.
 */
#include "Shape.h"

#include "AARect.h"
#include "Circle.h"
#include "RotRect.h"

#include <cmath>

namespace ZGUI {

Shape::Shape(Vector2d localPos) : localPos(localPos), absPos(localPos) {}

void Shape::setLocalPos(Vector2d pos) {
    localPos = pos;
}

Vector2d Shape::getLocalPos() {
    return localPos;
}

void Shape::setWorldPos(Vector2d pos) {
    worldPos = pos;
}

void Shape::setAngle(double degrees) {
    // Floor, unlike truncation, also wraps negative angles: -90 gives -90 + 360 = 270.
    angle = degrees - 360.0 * std::floor(degrees * (1.0 / 360.0));
    if (angle >= 360.0) { // a tiny negative angle rounds up to 360
        angle = 0;
    }
}

void Shape::setScale(double factor) {
    scale = factor;
}

void Shape::setFlip(bool x, bool y) {
    flipX = x;
    flipY = y;
}

// The order matters: flip and scale act about the owner's origin, then the turn, and the world
// position comes last so that it is neither scaled nor turned. Local (3, 0) with flipX, scale 2,
// angle 0 and world (10, 5) becomes (-6, 0), then (4, 5).
void Shape::computeAbs() {
    absPos = localPos;
    if (flipX) {
        absPos.setX(-absPos.getX());
    }
    if (flipY) {
        absPos.setY(-absPos.getY());
    }
    absPos *= scale;
    // Turning by 0 through the polar form would only add rounding.
    if (angle != 0) {
        absPos.rotatePoint(angle);
    }
    absPos += worldPos;
}

Vector2d Shape::getAbsPos() {
    return absPos;
}

bool Shape::intersect(Shape* other) {
    if (!other) {
        return false;
    }
    // The casts rely on shapeType matching the real class.
    switch (other->shapeType) {
    case TYPE_CIRCLE:
        return intersect(static_cast<Circle*>(other));
    case TYPE_AARECT:
        return intersect(static_cast<AARect*>(other));
    case TYPE_ROTRECT:
        return intersect(static_cast<RotRect*>(other));
    default:
        return false;
    }
}

void Shape::draw(SpriteToScreen*, bool, double, double, double, double) {}

} // namespace ZGUI
