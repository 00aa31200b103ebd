#pragma once

#include "Backend.h"
#include "GameControllerSet.h"
#include "TiltEmulator.h"

#include <SDL_events.h>

namespace eng {

class FrameLoop;
class SdlWindow;

// Turns SDL's events into the frame loop's input events. The left mouse button
// is finger 0 (began, moved while held, ended); no mouse-button events are
// sent, since the game makes its own mouse records from finger 0. Motion with
// no button held and the wheel go to the mouse listeners. Keys become engine
// key codes (key repeats are dropped). The arrow keys and a controller's left
// stick also tilt the emulated accelerometer, read once per frame while the
// device's accelerometer is on.
class SdlInput {
public:
    // Hands one event to the frame loop's listeners; window and quit events go into `signals`.
    void handle(const SDL_Event& event, FrameLoop& frameLoop, const SdlWindow& window,
                BackendSignals& signals);
    // Ends a frame's events: sends the accelerometer reading when it is switched on.
    void finishFrame(FrameLoop& frameLoop);
    // Closes the game controllers (before SDL stops).
    void close();

private:
    void handleWindowEvent(const SDL_WindowEvent& event, FrameLoop& frameLoop, BackendSignals& signals);
    void handleKey(const SDL_KeyboardEvent& event, FrameLoop& frameLoop);
    // A window position (points) in design coordinates.
    void toDesign(const SdlWindow& window, const FrameLoop& frameLoop, int x, int y, float& designX,
                  float& designY) const;
    // Ends a held finger 0 without a release (the window went away under it).
    void cancelTouch(FrameLoop& frameLoop);

    TiltEmulator tilt_;
    GameControllerSet controllers_;
    bool touching_ = false;
    float touchX_ = 0, touchY_ = 0;     // finger 0's last position
    float pointerX_ = 0, pointerY_ = 0; // the mouse's last position
    bool minimised_ = false;
};

} // namespace eng
