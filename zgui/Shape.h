#pragma once

#include "Vector2d.h"

class SpriteToScreen;

namespace ZGUI {

class AARect;
class Circle;
class RotRect;
class Window;

// A collision shape in an owner's local frame. The owner gives it its world
// position, size factor and angle and asks for the absolute form
// (`computeAbs`); two shapes touch when `intersect` says so, dispatched on the
// other shape's type. Nothing is recomputed implicitly: the tests and the
// drawings read the absolute values of the last `computeAbs`. World units,
// y pointing down, angles in degrees growing counter-clockwise on the screen.
// A shape owns nothing.
class Shape {
public:
    enum Type { TYPE_NONE = 0, TYPE_CIRCLE = 1, TYPE_AARECT = 2, TYPE_ROTRECT = 3 };

    explicit Shape(Vector2d localPos);
    virtual ~Shape() = default;

    // The centre in the owner's unturned, unscaled frame.
    virtual void setLocalPos(Vector2d pos);
    virtual Vector2d getLocalPos();
    // The owner's position in the world.
    virtual void setWorldPos(Vector2d pos);
    // Kept in [0, 360).
    virtual void setAngle(double degrees);
    virtual void setScale(double factor);
    virtual void setFlip(bool flipX, bool flipY);
    // Recomputes the absolute position (and the subclass's absolute size) from the values set.
    virtual void computeAbs();
    // The centre in the world as last computed (the local position before any computeAbs).
    virtual Vector2d getAbsPos();
    // True when the two shapes overlap; false for none or for a shape of no known type.
    virtual bool intersect(Shape* other);
    virtual bool intersect(Circle* other) = 0;
    virtual bool intersect(AARect* other) = 0;
    virtual bool intersect(RotRect* other) = 0;
    // Debug drawing in r, g, b, a (0..1), filled when asked: in a window's
    // world frame, or through a world-to-screen map (nothing in the base).
    virtual void draw(Window* window, bool fill, double r, double g, double b, double a) = 0;
    virtual void draw(SpriteToScreen* map, bool fill, double r, double g, double b, double a);

    int getShapeType() const { return shapeType; }
    double getAngle() const { return angle; }
    double getScale() const { return scale; }

protected:
    Vector2d localPos;
    Vector2d worldPos;
    double angle = 0;
    double scale = 1;
    bool flipX = false, flipY = false;
    Vector2d absPos;
    int shapeType = TYPE_NONE;
};

} // namespace ZGUI
