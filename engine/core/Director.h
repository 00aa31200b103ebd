#pragma once

#include "Events.h"
#include "Renderer.h"

#include <memory>

namespace eng {

class AudioEngine;
class Backend;
class Device;
class FileSystem;
class HttpClient;
class Scene;
class TextureCache;
class UrlOpener;
class View;

// Runs the scene and holds the engine's services. One per process, made by the
// runner (tests make their own with a headless back end).
class Director {
public:
    static Director* instance();

    // Takes the back end; services are made here, the view when the game asks for one.
    explicit Director(std::unique_ptr<Backend> backend);
    ~Director(); // ends the scene first, so the game shuts down while the services exist
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // Seconds the current frame advances the game (the back end's delta).
    double deltaTime() const { return deltaTime_; }

    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }

    // Runs a scene; a previous one is ended first.
    void runWithScene(std::unique_ptr<Scene> scene);
    Scene* runningScene() const { return scene_.get(); }
    // Deletes the scene (running its shutdown) and asks the runner to stop.
    void end();
    bool hasEnded() const { return ended_; }

    // Seconds between frames; values <= 0 are refused (the interval stays).
    void setAnimationInterval(double seconds);
    double animationInterval() const { return animationInterval_; }

    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayingStats() const { return displayStats_; }

    // The GL view; the runner sets one of the frame size when the window opens.
    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);

    // Draws one frame: HTTP completions, the scene's draw, rendering of the
    // queued commands, presenting. Nothing when not animating or no scene runs.
    void drawFrame(double delta);
    // Frames drawn so far.
    long framesDrawn() const { return framesDrawn_; }

    // The time of day in seconds that seeds the game's random numbers; fixed when set.
    long timeOfDay() const;
    void setFixedTimeOfDay(long seconds) { fixedTime_ = seconds; hasFixedTime_ = true; }

    EventDispatcher& dispatcher() { return dispatcher_; }
    Renderer& renderer() { return renderer_; }
    Backend& backend() { return *backend_; }
    AudioEngine& audio();
    TextureCache& textureCache() { return *textureCache_; }
    Device& device() { return *device_; }
    FileSystem& files() { return *files_; }
    HttpClient& http() { return *http_; }
    UrlOpener& urls() { return *urls_; }

private:
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<View> view_;
    std::unique_ptr<TextureCache> textureCache_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<UrlOpener> urls_;
    std::unique_ptr<Scene> scene_;
    EventDispatcher dispatcher_;
    Renderer renderer_;
    double deltaTime_ = 0;
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool displayStats_ = false;
    bool ended_ = false;
    bool drawing_ = false;             // inside the scene's draw
    std::unique_ptr<Scene> nextScene_; // run from inside a draw; started after it
    long framesDrawn_ = 0;
    long fixedTime_ = 0;
    bool hasFixedTime_ = false;
};

} // namespace eng
