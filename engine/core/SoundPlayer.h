#pragma once

#include <string>

namespace eng {

// Sound samples and background music. Instance ids are never reused while the
// process runs, so a stale id just reads as not playing.
class SoundPlayer {
public:
    static constexpr int kInvalidId = -1;

    enum class State { Error = -1, Initialising = 0, Playing = 1, Paused = 2, Idle = 3 };

    virtual ~SoundPlayer() = default;

    // Loads a sample ahead of its first play; false when it cannot be read.
    virtual bool preload(const std::string& path) = 0;
    // Starts a sample; volume 0..1. kInvalidId when it cannot be played.
    virtual int play(const std::string& path, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
    virtual void setVolume(int id, float volume) = 0;
    // Idle for finished, stopped and unknown ids.
    virtual State state(int id) const = 0;

    // Background music: one file, streamed.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool isMusicPlaying() const = 0;
    // The path of the music playing, empty when none.
    virtual std::string currentMusic() const = 0;

    // Advances time-based state by one frame (called by the frame loop each frame).
    virtual void update(double seconds) = 0;
};

} // namespace eng
