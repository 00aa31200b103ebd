#pragma once

#include "Backend.h"
#include "FramePacer.h"
#include "GlRenderTarget.h"
#include "SdlInput.h"
#include "SdlSoundPlayer.h"
#include "SdlWindow.h"

namespace eng {

// The desktop back end: an SDL window drawn with OpenGL, the mouse, keyboard
// and game controllers as input, SDL_mixer for sound, frames paced on the real clock.
// A frame equal to the one on show is neither drawn nor swapped; window events
// that may have spoilt the window's picture (exposed, shown, restored, resized)
// have the next frame drawn anyway.
class SdlBackend : public Backend {
public:
    SdlBackend() = default;
    ~SdlBackend() override;

    // Kept for open(): the frame buffer the window asks for.
    void setGraphicsAttributes(const GraphicsAttributes& attributes) override { attributes_ = attributes; }

    // Opens the window and the audio; the device learns the display's figures
    // (the runner applies its own flags afterwards). False when the window
    // cannot open; missing audio only logs.
    bool open(FrameLoop& frameLoop, int frameWidth, int frameHeight) override;
    BackendSignals pollEvents(FrameLoop& frameLoop, long frameIndex) override;
    RenderTarget& renderTarget() override { return target_; }
    void present() override;
    SoundPlayer& sounds() override { return audio_; }
    double nextFrameDelta(double frameInterval) override;
    // Writes the frame last shown, as the window showed it (opaque).
    bool saveScreenshot(const std::string& path) override;
    void setCapturing(bool on) override { target_.setCapturing(on); }
    void close() override;

    // The render target, with its texture copies (for tests).
    const GlRenderTarget& glTarget() const { return target_; }
    // Frames swapped onto the window so far: frames equal to the one shown are not.
    long framesShown() const { return framesShown_; }

private:
    // Gives the viewport the window's current drawable size.
    void syncFrameSize(FrameLoop& frameLoop);

    GraphicsAttributes attributes_;
    SdlWindow window_;
    GlRenderTarget target_;
    SdlInput input_;
    SdlSoundPlayer audio_;
    FramePacer pacer_;
    long framesShown_ = 0;
};

} // namespace eng
