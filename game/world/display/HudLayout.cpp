/*
 * Turns a pixel offset, size and alignment into window setter calls, with the virtual (fractional)
 * modes switched off before the pixel values go in; placePanel() and placeLabel() go through
 * placeInPixels() and add a size or a colour.
 */
#include "HudLayout.h"

#include "Label.h"
#include "Window.h"

void HudLayout::placeInPixels(ZGUI::Window& window, int x, int y, int halign, int valign) {
    window.setUseVirtCoordPos(false, false);
    window.setUseVirtCoordDim(false, false);
    window.setAlign(halign, valign);
    window.setPixAlPos(x, y);
}

void HudLayout::placePanel(ZGUI::Window& window, int width, int height, int x, int y, int halign,
                           int valign) {
    placeInPixels(window, x, y, halign, valign);
    window.setPixSize(width, height);
}

void HudLayout::placeLabel(ZGUI::Label& label, int x, int y, int halign, int valign, double r, double g,
                           double b) {
    placeInPixels(label, x, y, halign, valign);
    label.setColour(r, g, b, 1);
}
