#pragma once

#include "Backend.h"
#include "HeadlessSoundPlayer.h"
#include "SoftwareRasteriser.h"

namespace eng {

// The back end of tests and headless runs: no window and no input of its own
// (scripted input comes through the runner's ScriptPlayer), a fixed 1/60 s
// frame, and frames rasterised in software while capturing.
class HeadlessBackend : public Backend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    bool open(FrameLoop& frameLoop, int frameWidth, int frameHeight) override;
    BackendSignals pollEvents(FrameLoop&, long) override { return {}; }
    RenderTarget& renderTarget() override { return rasteriser_; }
    void present() override {}
    SoundPlayer& sounds() override { return audio_; }
    double nextFrameDelta(double) override { return kFrameSeconds; }
    bool saveScreenshot(const std::string& path) override;
    void setCapturing(bool on) override { rasteriser_.setCapturing(on); }
    void close() override {}

    SoftwareRasteriser& rasteriser() { return rasteriser_; }
    HeadlessSoundPlayer& headlessAudio() { return audio_; }

private:
    SoftwareRasteriser rasteriser_;
    HeadlessSoundPlayer audio_;
};

} // namespace eng
