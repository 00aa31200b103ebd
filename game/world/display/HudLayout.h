#pragma once

namespace ZGUI {
class Label;
class Window;
} // namespace ZGUI

// Placing the in-game displays' windows, which all work in pixels: positions and sizes without
// the parent's fractions, an alignment and the offset from the aligned edge.
class HudLayout {
public:
    // Pixel position and size; aligned (h, v) at the offset (x, y).
    static void placeInPixels(ZGUI::Window& window, int x, int y, int halign, int valign);
    // The same, with a fixed size.
    static void placePanel(ZGUI::Window& window, int width, int height, int x, int y, int halign, int valign);
    // The same for a label, with its text colour (opaque).
    static void placeLabel(ZGUI::Label& label, int x, int y, int halign, int valign, double r, double g,
                           double b);
};
