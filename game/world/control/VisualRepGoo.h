#pragma once

#include "VisualRep.h"

class GreyGoo;
class SpriteToScreen;

// The goo's body in the new look: a soft blob that breathes when still and stretches along its
// travel, a smaller head lobe leaning towards what the eyes look at, and the goo's eyes on it
// (eyeballs, pupils that ease towards the look target, the blink's eyelids). Owned by the goo.
class VisualRepGoo : public VisualRep {
public:
    // Advances the body's motion from this frame's placement. Keeps the goo (not owned) for the
    // next draw; the goo owns this representation, so it outlives it.
    void update(GreyGoo& goo);
    // Draws body, head and eyes in the colour given; nothing before the first update.
    void draw(SpriteToScreen* screen);

    // The body's drawn width and height over its still width, along its travel and across it.
    double getStretchAlong() const;
    double getStretchAcross() const;
    // The head lobe's offset from the body centre, world units.
    ZGUI::Vector2d getHeadOffset() const { return headOffset; }

private:
    // The body's width in world units.
    double bodyWidth() const;
    // A picture of the image-map registry in the body's colour, centred at a world point, turned
    // along the travel and stretched to world sizes along and across it.
    void drawPicture(SpriteToScreen* screen, const char* name, const ZGUI::Vector2d& at, double along,
                     double across) const;

    GreyGoo* goo = nullptr;
    double time = 0;
    bool placed = false;
    ZGUI::Vector2d lastPos;
    // Direction of travel, degrees, and how far the body stretches along it (0..0.14).
    double heading = 0;
    double stretch = 0;
    double breathPhase = 0;
    ZGUI::Vector2d headOffset;
    // The pupils' offsets in -1..1, eased towards where they should look.
    ZGUI::Vector2d pupilLook[2];
};
