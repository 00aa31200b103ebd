/*
 * Plays samples on SDL_mixer channels, and one music track at a time beside them. play() takes a
 * free channel and gives the play an id and a per-channel number; channelFinished() counts the
 * ends, and update() compares count and number to drop ended plays. instances_ and channelOwner_
 * describe the same plays from two sides and must change together. playsFinished_ is the one field
 * the audio thread changes, hence its mutex. The static callback finds its player through
 * openEngine.
 */
#include "SdlSoundPlayer.h"

#include "Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace eng {

namespace {

const char* const kTag = "audio";

// The engine whose counters the mixer's channel callback feeds.
std::atomic<SdlSoundPlayer*> openEngine{nullptr};

int mixerVolume(float volume) {
    // NaN would pass through clamp into lround, so a non-finite volume becomes silence. Otherwise
    // 0.5 gives 64 and 1.7 gives the maximum, 128.
    if (!std::isfinite(volume)) {
        return 0;
    }
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

SdlSoundPlayer::SdlSoundPlayer() = default;

SdlSoundPlayer::~SdlSoundPlayer() {
    close();
}

bool SdlSoundPlayer::open() {
    if (open_) {
        return true;
    }
    // Claims the mixer in one atomic step: only a null openEngine is replaced, so of two players
    // opening at once one wins.
    SdlSoundPlayer* none = nullptr;
    if (!openEngine.compare_exchange_strong(none, this)) {
        logLine(LogPriority::Error, kTag, "another sound player holds the mixer");
        return false;
    }
    if (!openMixer()) {
        // Gives the claim back, or no player could open later.
        openEngine = nullptr;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, kInvalidId);
    // Both counts restart together; a finished count left from an earlier opening would make new
    // plays look ended.
    playsStarted_.assign(kChannels, 0);
    {
        std::lock_guard<std::mutex> lock(finishedMutex_);
        playsFinished_.assign(kChannels, 0);
    }
    // Registered once the counts have their size, since the callback indexes them.
    Mix_ChannelFinished(&SdlSoundPlayer::channelFinished);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    open_ = true;
    return true;
}

bool SdlSoundPlayer::openMixer() {
    Mix_Init(MIX_INIT_OGG);
    auto tryOpen = [] {
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    };
    if (tryOpen()) {
        return true;
    }
    logFormat(LogPriority::Warn, kTag, "no audio device (%s); sound goes to the dummy driver",
              SDL_GetError());
    // SDL picks the driver when the audio subsystem starts, so a half-opened one is stopped before
    // the hint is set. The hint is dropped afterwards so that a later open tries the real device
    // again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    bool opened = tryOpen();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened) {
        return true;
    }
    logFormat(LogPriority::Error, kTag, "audio cannot be opened: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Mix_Quit();
    return false;
}

void SdlSoundPlayer::close() {
    if (!open_) {
        return;
    }
    // No callbacks from here on: halting below must not count into freed state.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& entry : chunks_) {
        if (entry.second) {
            Mix_FreeChunk(entry.second);
        }
    }
    chunks_.clear();
    instances_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    // Released last, so another player cannot claim the mixer while it is closing.
    openEngine = nullptr;
}

// SDL_mixer also runs this inside Mix_HaltChannel, on the halting thread, so finishedMutex_ must
// not be held around a halt: the same thread would lock it twice.
void SdlSoundPlayer::channelFinished(int channel) {
    SdlSoundPlayer* engine = openEngine.load();
    if (!engine) {
        return;
    }
    std::lock_guard<std::mutex> lock(engine->finishedMutex_);
    if (channel >= 0 && size_t(channel) < engine->playsFinished_.size()) {
        ++engine->playsFinished_[size_t(channel)];
    }
}

Mix_Chunk* SdlSoundPlayer::chunk(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) {
        return found->second;
    }
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (!loaded) {
        logFormat(LogPriority::Warn, kTag, "cannot read sound %s: %s", path.c_str(), Mix_GetError());
    }
    // A failed load is stored as null, so the file is not tried again until close() empties the
    // map.
    chunks_[path] = loaded;
    return loaded;
}

bool SdlSoundPlayer::preload(const std::string& path) {
    return open_ && chunk(path) != nullptr;
}

int SdlSoundPlayer::play(const std::string& path, bool loop, float volume) {
    if (!open_) {
        return kInvalidId;
    }
    Mix_Chunk* sample = chunk(path);
    if (!sample) {
        return kInvalidId;
    }
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kChannels) {
        logFormat(LogPriority::Warn, kTag, "all %d channels busy; %s not played", kChannels, path.c_str());
        return kInvalidId;
    }
    // A free channel's previous play has ended, whether update() has seen it yet or not.
    auto previous = instances_.find(channelOwner_[size_t(channel)]);
    if (previous != instances_.end()) {
        forget(previous);
    }
    // Set for each play, as a channel keeps the volume of its last one.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, sample, loop ? -1 : 0) < 0) {
        logFormat(LogPriority::Warn, kTag, "cannot play %s: %s", path.c_str(), Mix_GetError());
        return kInvalidId;
    }
    int id = nextId_++;
    // Numbered only after a successful start, so the started and finished counts stay in step.
    instances_[id] = Instance{channel, ++playsStarted_[size_t(channel)]};
    channelOwner_[size_t(channel)] = id;
    return id;
}

void SdlSoundPlayer::forget(std::map<int, Instance>::iterator instance) {
    channelOwner_[size_t(instance->second.channel)] = kInvalidId;
    instances_.erase(instance);
}

void SdlSoundPlayer::stop(int id) {
    auto instance = instances_.find(id);
    if (instance == instances_.end()) {
        return;
    }
    // Copied out first, because forget() erases the entry the iterator points to.
    int channel = instance->second.channel;
    forget(instance);
    Mix_HaltChannel(channel);
}

void SdlSoundPlayer::stopAll() {
    if (!open_) {
        return;
    }
    instances_.clear();
    std::fill(channelOwner_.begin(), channelOwner_.end(), kInvalidId);
    Mix_HaltChannel(-1);
}

void SdlSoundPlayer::setVolume(int id, float volume) {
    auto instance = instances_.find(id);
    if (instance != instances_.end()) {
        Mix_Volume(instance->second.channel, mixerVolume(volume));
    }
}

// An ended play still reads as Playing until update() or a reuse of its channel forgets it.
SoundPlayer::State SdlSoundPlayer::state(int id) const {
    return instances_.count(id) ? State::Playing : State::Idle;
}

void SdlSoundPlayer::update(double) {
    std::vector<uint64_t> finished;
    {
        std::lock_guard<std::mutex> lock(finishedMutex_);
        finished = playsFinished_;
    }
    for (auto instance = instances_.begin(); instance != instances_.end();) {
        auto next = std::next(instance);
        // If channel 3 is on its play number 2, a finished count of 1 is the earlier play and the
        // instance stays; at 2 it goes.
        if (finished[size_t(instance->second.channel)] >= instance->second.play) {
            forget(instance);
        }
        instance = next;
    }
}

bool SdlSoundPlayer::playMusic(const std::string& path, bool loop) {
    if (!open_) {
        return false;
    }
    // The current track stops even if the new one then fails to load.
    freeMusic();
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        logFormat(LogPriority::Warn, kTag, "cannot read music %s: %s", path.c_str(), Mix_GetError());
        return false;
    }
    // Mix_PlayMusic counts plays, so 1 is once; Mix_PlayChannel counts repeats, so once is 0
    // there.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) < 0) {
        logFormat(LogPriority::Warn, kTag, "cannot play music %s: %s", path.c_str(), Mix_GetError());
        freeMusic();
        return false;
    }
    musicPath_ = path;
    return true;
}

void SdlSoundPlayer::freeMusic() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    musicPath_.clear();
}

void SdlSoundPlayer::stopMusic() {
    freeMusic();
}

void SdlSoundPlayer::setMusicVolume(float volume) {
    // Kept while closed too; open() applies it.
    musicVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (open_) {
        Mix_VolumeMusic(mixerVolume(musicVolume_));
    }
}

bool SdlSoundPlayer::isMusicPlaying() const {
    return music_ && Mix_PlayingMusic() != 0;
}

std::string SdlSoundPlayer::currentMusic() const {
    // A track that ran out leaves musicPath_ set, so the path is given only while the music plays.
    return isMusicPlaying() ? musicPath_ : std::string();
}

} // namespace eng
