#pragma once

#include "SoundPlayer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// Sound samples and music on SDL_mixer. Samples are decoded once and kept by
// path. A play gets a mixer channel; its instance id stays tied to that one
// play, so a channel reused later never makes an old id look alive. The mixer
// reports finished channels on its audio thread; they are only counted there
// and applied by update() on the frame thread.
// Only one engine can be open at a time (the mixer is process-wide).
class SdlSoundPlayer : public SoundPlayer {
public:
    static constexpr int kChannels = 32;

    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Opens the mixer on the system's audio device, else on SDL's silent
    // "dummy" driver so that plays still start and finish. False (with a log
    // line) when neither opens or another engine is open; the engine then
    // refuses every play.
    bool open();
    // Stops everything, frees the samples and music and closes the mixer.
    void close();
    bool isOpen() const { return open_; }

    bool preload(const std::string& path) override;
    int play(const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void setVolume(int id, float volume) override;
    State state(int id) const override;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;
    std::string currentMusic() const override;

    // Applies the plays the mixer finished since the last call.
    void update(double seconds) override;

private:
    // One play: its channel, and its number among the plays of that channel (from 1).
    struct Instance {
        int channel;
        uint64_t play;
    };

    static void channelFinished(int channel); // audio thread
    bool openMixer();
    // The decoded sample of `path`, none when it cannot be read (logged once).
    Mix_Chunk* chunk(const std::string& path);
    // Forgets the play of `id` and frees its channel's record.
    void forget(std::map<int, Instance>::iterator instance);
    void freeMusic();

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_; // owned; null for unreadable paths
    std::map<int, Instance> instances_;
    std::vector<int> channelOwner_;      // the id playing on each channel, kInvalidId when none
    std::vector<uint64_t> playsStarted_; // per channel
    int nextId_ = 1;

    mutable std::mutex finishedMutex_;
    std::vector<uint64_t> playsFinished_; // per channel, counted on the audio thread

    Mix_Music* music_ = nullptr; // owned
    std::string musicPath_;
    float musicVolume_ = 1;
};

} // namespace eng
