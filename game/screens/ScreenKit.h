#pragma once

#include <string>

namespace ZGUI {
class Listener;
class TextButton;
class Transition;
class Window;
} // namespace ZGUI

// The few steps every screen repeats: a transition started on a window, a screen found by its
// window name, a widget placed in pixels, a text button made.

// A new transition, owned by the caller until it is handed to a window or to another transition.
// `type2` 0 is none; the angle matters to slides only.
ZGUI::Transition* newTransition(int type, double seconds, int type2 = 0, double angle = 0);

// Gives the window a new transition (owned by the window from then on) and returns it. `type2`
// 0 is none; the angle matters to slides only.
ZGUI::Transition* startTransition(ZGUI::Window* window, int type, double seconds, int type2 = 0,
                                  double angle = 0);

// The top-level screen of that window name; none when the manager holds no such screen.
ZGUI::Window* findScreen(const std::string& name);
template <class Screen> Screen* findScreenAs(const std::string& name) {
    return dynamic_cast<Screen*>(findScreen(name));
}

// Pixel position (an offset from the aligned edges) and alignment.
void placeAt(ZGUI::Window* window, int x, int y, int halign, int valign);
// Pixel position, alignment and pixel size.
void placeSized(ZGUI::Window* window, int x, int y, int width, int height, int halign, int valign);

// Position and size in fractions of the parent, and alignment.
void placeFraction(ZGUI::Window* window, double x, double y, double width, double height, int halign,
                   int valign);

// A text button of the standard height and the given width, placed in pixels, reporting to the
// listener and added to the parent. An empty tooltip leaves the tooltip off. Owned by the caller.
ZGUI::TextButton* makeTextButton(ZGUI::Window* parent, ZGUI::Listener* listener, const std::string& text,
                                 const std::string& tooltip, int width, int x, int y, int halign, int valign);

// The usual set-up of a top-level screen or dialog: the window name, not always-active, no raise
// on pointer movement, a pixel size, centred on both axes.
void setUpScreen(ZGUI::Window* screen, const std::string& name, int width, int height);

// The pointer test of the modal dialogs: while always-active, or visible and still, they take
// every position, so nothing beneath them is pressed.
bool modalContains(ZGUI::Window* dialog);

// The title screen comes back in front: its pop-up of half a second, always-active, queued to the
// top. The screen it replaces leaves by its own transition.
void bringBackTitleScreen();

// Moves the screen to the front of the root at the next update.
void queueToTop(ZGUI::Window* screen);
void queueToTop(const std::string& name);
