#pragma once

struct KEvent;
class KWindow;

namespace ZGUI {
class DEvent;
}

// The hooks through which the platform layer drives the toolkit.

// Start: seeds the random numbers, sets the platform tools and the XML
// library up and runs the game's set-up. Returns the window manager's
// platform window (not owned by the caller).
KWindow* kInit(const char* path);
// One frame: the window manager's update, then (after the drawing pools are reset) its draw.
void kUpdate();
void kDraw();
// Shutdown: the game saves its data and deletes everything.
void kFinish();
int kGetAnimationFrameInterval();

// The platform window's callback: every record becomes a toolkit event. Always true.
bool managerCallbackFuncK(KEvent* event);
// Routes one toolkit event: the manager's own keys, the input state and touch
// tracker, then the root window and the game. Ignored while exiting.
void managerCallbackFunc(ZGUI::DEvent& event);
