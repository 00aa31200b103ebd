/*
 * Translates SDL events, one at a time, into InputHub calls and into flags in BackendSignals.
 * Mouse positions go through toDesign() before they are stored or sent, so the remembered touch
 * and pointer positions are in design coordinates. touching_ ties a press to its moves and its
 * end, and minimising the window ends it early with a cancel. Arrow keys and the controller stick
 * collect in tilt_, which finishFrame() samples, so that call belongs after the frame's last
 * handle().
 */
#include "SdlInput.h"

#include "Device.h"
#include "FrameLoop.h"
#include "SdlKeyMap.h"
#include "SdlWindow.h"
#include "Viewport.h"

#include <SDL_timer.h>

namespace eng {

// Works in two steps, window points to drawable pixels, then pixels to design units. On a window
// whose drawable is twice its size in points, the position (100, 50) becomes pixel (200, 100)
// before a viewport sees it.
void SdlInput::toDesign(const SdlWindow& window, const FrameLoop& frameLoop, int x, int y, float& designX,
                        float& designY) const {
    float pixelX = 0, pixelY = 0;
    window.pointsToPixels(float(x), float(y), pixelX, pixelY);
    if (const Viewport* viewport = frameLoop.viewport()) {
        viewport->frameToDesign(pixelX, pixelY, designX, designY);
        return;
    }
    // No viewport yet: the frame is the design area.
    int width = 0, height = 0;
    window.drawableSize(width, height);
    Viewport(float(width), float(height)).frameToDesign(pixelX, pixelY, designX, designY);
}

void SdlInput::handle(const SDL_Event& event, FrameLoop& frameLoop, const SdlWindow& window,
                      BackendSignals& signals) {
    InputHub& inputHub = frameLoop.input();
    switch (event.type) {
    case SDL_QUIT: // the last window closed, SIGINT or SIGTERM
        signals.quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.windowID == window.id()) {
            handleWindowEvent(event.window, frameLoop, signals);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // While a press is held, a further left press, say from a second mouse, is ignored, so
        // touchBegan is not sent twice without an end between.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && !touching_) {
            Touch touch;
            toDesign(window, frameLoop, event.button.x, event.button.y, touch.x, touch.y);
            touch.previousX = touch.x;
            touch.previousY = touch.y;
            touching_ = true;
            touchX_ = pointerX_ = touch.x;
            touchY_ = pointerY_ = touch.y;
            inputHub.touchBegan(touch);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A release that comes after cancelTouch() finds touching_ false and sends nothing, so a
        // press gets one ending.
        if (event.button.button == SDL_BUTTON_LEFT && touching_) {
            Touch touch;
            toDesign(window, frameLoop, event.button.x, event.button.y, touch.x, touch.y);
            touch.previousX = touchX_;
            touch.previousY = touchY_;
            touching_ = false;
            pointerX_ = touch.x;
            pointerY_ = touch.y;
            inputHub.touchEnded(touch);
        }
        break;
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        float x = 0, y = 0;
        toDesign(window, frameLoop, event.motion.x, event.motion.y, x, y);
        pointerX_ = x;
        pointerY_ = y;
        // The stored position is handed on as the previous one and then replaced: a press at x 10
        // moved to 14 and 20 sends 14 with previous 10, then 20 with previous 14.
        if (touching_) {
            Touch touch;
            touch.x = x;
            touch.y = y;
            touch.previousX = touchX_;
            touch.previousY = touchY_;
            touchX_ = x;
            touchY_ = y;
            inputHub.touchMoved(touch);
        } else if (event.motion.state == 0) {
            // With only another button held, state is not 0, and the move updates the pointer
            // position without being sent.
            MouseEvent move;
            move.x = x;
            move.y = y;
            inputHub.mouseMove(move);
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        MouseEvent scroll;
        // The scroll is placed at the last pointer position handled, which is (0, 0) until a mouse
        // event sets it.
        scroll.x = pointerX_;
        scroll.y = pointerY_;
        scroll.scrollX = event.wheel.preciseX;
        scroll.scrollY = event.wheel.preciseY;
        inputHub.mouseScroll(scroll);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key, frameLoop);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
        if (controllers_.handle(event)) {
            tilt_.setStick(controllers_.stickX(), controllers_.stickY());
        }
        break;
    default:
        break;
    }
}

void SdlInput::handleWindowEvent(const SDL_WindowEvent& event, FrameLoop& frameLoop,
                                 BackendSignals& signals) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        signals.quit = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimised_) {
            minimised_ = true;
            cancelTouch(frameLoop);
            signals.enteredBackground = true;
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Foreground is signalled only after a background, so the first show of the window or
        // leaving the maximised state sends nothing.
        if (minimised_) {
            minimised_ = false;
            signals.enteredForeground = true;
        }
        break;
    default:
        break;
    }
}

void SdlInput::handleKey(const SDL_KeyboardEvent& event, FrameLoop& frameLoop) {
    if (event.repeat) {
        return;
    }
    KeyCode key = keyCodeFromSdl(event.keysym.sym);
    if (key == KeyCode::None) {
        return;
    }
    bool down = event.type == SDL_KEYDOWN;
    tilt_.setKey(key, down);
    if (down) {
        frameLoop.input().keyPressed(key);
    } else {
        frameLoop.input().keyReleased(key);
    }
}

void SdlInput::cancelTouch(FrameLoop& frameLoop) {
    if (!touching_) {
        return;
    }
    touching_ = false;
    Touch touch;
    touch.x = touch.previousX = touchX_;
    touch.y = touch.previousY = touchY_;
    frameLoop.input().touchCancelled(touch);
}

void SdlInput::finishFrame(FrameLoop& frameLoop) {
    if (frameLoop.device().accelerometerEnabled()) {
        // Milliseconds since SDL started become seconds, 1500 giving 1.5.
        frameLoop.input().acceleration(tilt_.reading(double(SDL_GetTicks64()) / 1000.0));
    }
}

void SdlInput::close() {
    controllers_.closeAll();
    // Key releases that arrive after closing are not seen, so the tilt is put back to rest here.
    tilt_.setStick(0, 0);
    tilt_.releaseKeys();
}

} // namespace eng
