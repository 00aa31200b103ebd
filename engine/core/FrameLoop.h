#pragma once

#include "Events.h"
#include "Renderer.h"

#include <memory>

namespace eng {

class SoundPlayer;
class Backend;
class Device;
class FileSystem;
class HttpClient;
class FrameCallback;
class PictureStore;
class UrlOpener;
class Viewport;

// Runs the frame callback and holds the engine's services. One per process, made by the
// runner (tests make their own with a headless back end).
class FrameLoop {
public:
    static FrameLoop* instance();

    // Takes the back end; services are made here, the viewport when the game asks for one.
    explicit FrameLoop(std::unique_ptr<Backend> backend);
    ~FrameLoop(); // ends the frame callback first, so the game shuts down while the services exist
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Seconds the current frame advances the game (the back end's delta).
    double deltaTime() const { return deltaTime_; }

    void resumeFrames() { framesRunning_ = true; }
    void pauseFrames() { framesRunning_ = false; }
    bool framesRunning() const { return framesRunning_; }

    // Runs a frame callback; a previous one is ended first.
    void run(std::unique_ptr<FrameCallback> callback);
    FrameCallback* runningCallback() const { return callback_.get(); }
    // Deletes the frame callback (running its shutdown) and asks the runner to stop.
    void end();
    bool hasEnded() const { return ended_; }

    // Seconds between frames; values <= 0 are refused (the interval stays).
    void setFrameInterval(double seconds);
    double frameInterval() const { return frameInterval_; }

    void setShowFrameStats(bool on) { showFrameStats_ = on; }
    bool showsFrameStats() const { return showFrameStats_; }

    // The viewport; the runner sets one of the frame size when the window opens.
    Viewport* viewport() const { return viewport_.get(); }
    void setViewport(std::unique_ptr<Viewport> viewport);

    // Draws one frame: HTTP completions, the frame callback's draw, rendering of the
    // queued commands, presenting. Nothing when not animating or no frame callback runs.
    void drawFrame(double delta);
    // Frames drawn so far.
    long framesDrawn() const { return framesDrawn_; }

    // The time of day in seconds that seeds the game's random numbers; fixed when set.
    long timeOfDay() const;
    void setFixedTimeOfDay(long seconds) {
        fixedTime_ = seconds;
        hasFixedTime_ = true;
    }

    InputHub& input() { return input_; }
    Renderer& renderer() { return renderer_; }
    Backend& backend() { return *backend_; }
    SoundPlayer& sounds();
    PictureStore& pictures() { return *pictures_; }
    Device& device() { return *device_; }
    FileSystem& files() { return *files_; }
    HttpClient& http() { return *http_; }
    UrlOpener& urls() { return *urls_; }

private:
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Viewport> viewport_;
    std::unique_ptr<PictureStore> pictures_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<FrameCallback> callback_;
    InputHub input_;
    Renderer renderer_;
    double deltaTime_ = 0;
    double frameInterval_ = 1.0 / 60.0;
    bool framesRunning_ = true;
    bool showFrameStats_ = false;
    bool ended_ = false;
    bool drawing_ = false;                        // inside the frame callback's draw
    std::unique_ptr<FrameCallback> nextCallback_; // run from inside a draw; started after it
    long framesDrawn_ = 0;
    long fixedTime_ = 0;
    bool hasFixedTime_ = false;
};

} // namespace eng
