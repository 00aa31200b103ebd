/*
 * Copies the clip rectangle and the colour into the protected fields as given, without range
 * checks.
 */
#include "VisualRep.h"

void VisualRep::setClipSource(bool on, int x1, int y1, int x2, int y2) {
    clip = on;
    clipX1 = x1;
    clipY1 = y1;
    clipX2 = x2;
    clipY2 = y2;
}

void VisualRep::setBlitColour(double r, double g, double b, double a) {
    colourR = r;
    colourG = g;
    colourB = b;
    colourA = a;
}
