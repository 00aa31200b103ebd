#pragma once

#include "Backend.h"
#include "HeadlessAudio.h"
#include "InputScript.h"
#include "SoftwareRasteriser.h"

#include <map>

namespace eng {

// The back end of tests and headless runs: no window, a fixed 1/60 s frame,
// frames rasterised in software while capturing, and a script of timed input.
// Script frames count the runner's ticks, one per poll; they match drawn
// frames while the game is in the foreground.
class HeadlessBackend : public Backend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessBackend(InputScript script = {});

    bool open(Director& director, int frameWidth, int frameHeight) override;
    BackendSignals pollEvents(Director& director, long frameIndex) override;
    RenderTarget& renderTarget() override { return rasteriser_; }
    void present() override {}
    AudioEngine& audio() override { return audio_; }
    double nextFrameDelta(double animationInterval) override;
    bool saveScreenshot(const std::string& path) override;
    void close() override {}

    SoftwareRasteriser& rasteriser() { return rasteriser_; }
    HeadlessAudio& headlessAudio() { return audio_; }

private:
    void deliver(Director& director, const ScriptEvent& event, BackendSignals& signals);

    InputScript script_;
    size_t nextEvent_ = 0;
    long tick_ = 0;
    bool background_ = false;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    std::map<int, Touch> touches_; // last position of each scripted finger, in design coordinates
    SoftwareRasteriser rasteriser_;
    HeadlessAudio audio_;
};

} // namespace eng
