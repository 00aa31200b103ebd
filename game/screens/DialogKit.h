#pragma once

#include <string>

namespace ZGUI {
class Label;
class Window;
} // namespace ZGUI

// What the small modal dialogs repeat: their pop-up and dismissal, and the shade over the screen
// behind them.

// The dialog pop-up: slides in while fading in, angle 90.
void popUpDialog(ZGUI::Window* dialog, double seconds = 0.3);
// The dialog dismissal: fades out while sliding out, angle 90; the dialog loses always-active.
void dismissDialog(ZGUI::Window* dialog, double seconds = 0.3);
// Makes the screen of that name always-active again; none when there is no such screen.
ZGUI::Window* reactivate(const char* name);
// Shades the whole screen black at `alpha` times the dialog's opacity.
void shadeScreen(ZGUI::Window* dialog, double alpha);
// A label of that text placed in pixels and added to the parent; owned by the caller.
ZGUI::Label* makeLabel(ZGUI::Window* parent, const std::string& text, int x, int y, int halign);
// The same centred horizontally at `top`.
ZGUI::Label* makeCentredLabel(ZGUI::Window* parent, const std::string& text, int top);
