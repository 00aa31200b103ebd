#pragma once

#include "Vector2d.h"

// Where and how a drawn body stands this frame: position and angle in the world, its speed in
// body widths per second, the drawing scale (world units per design pixel), the colour, and an
// optional clip of the source picture. Set by its owner every frame before it is updated and drawn.
class VisualRep {
public:
    void setMoveSpeed(double speed) { moveSpeed = speed; }
    void setPos(const ZGUI::Vector2d& position) { pos = position; }
    void setAngle(double degrees) { angle = degrees; }
    // A source clip in picture pixels; off by default.
    void setClipSource(bool on, int x1, int y1, int x2, int y2);
    void setScaleDraw(double scale) { scaleDraw = scale; }
    void setBlitColour(double r, double g, double b, double a);

    double getMoveSpeed() const { return moveSpeed; }
    ZGUI::Vector2d getPos() const { return pos; }
    double getAngle() const { return angle; }
    double getScaleDraw() const { return scaleDraw; }
    bool getClipSource() const { return clip; }

protected:
    double moveSpeed = 0;
    ZGUI::Vector2d pos;
    double angle = 0;
    double scaleDraw = 1;
    double colourR = 1, colourG = 1, colourB = 1, colourA = 1;
    bool clip = false;
    int clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;
};
