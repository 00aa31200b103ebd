/*
 * Plays one sound through the engine's shared sound player, which is fetched again from the
 * running frame loop on each use, so no pointer to it is kept. Loading stores the path, playing
 * hands that path to the player, and audioId_ ties this object to the instance started last. Stop,
 * volume and state requests act on that id alone. Stream calls run through the same sample code
 * and share the same id.
 */
#include "KSound.h"

#include "FrameLoop.h"
#include "KCore.h"
#include "Log.h"

#include <algorithm>

namespace {

const char* const kSource = "platform/src/host/KSound";

eng::SoundPlayer* soundPlayer() {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    return frameLoop ? &frameLoop->sounds() : nullptr;
}

void unsupported(const char* operation) {
    eng::logFormat(eng::LogPriority::Warn, "KSound", "%s is not supported on this platform", operation);
}

} // namespace

long KSound::g_nGlobalSampleVolume = 100;
long KSound::g_nGlobalStreamVolume = 100;
bool KSound::g_bSoundDisabled = false;
bool KSound::g_bSoundInitialized = false;
bool KSound::g_bSoundSuspended = false;
void* KSound::g_lpSoundDevice = nullptr;
void* KSound::g_lpSoundContext = nullptr;

KSound::~KSound() {
    stopSample();
}

bool KSound::loadSample(const std::string& path, long, bool loop, long) {
    // Path and flag are stored before the player is asked, so playSample() has them even when
    // preloading fails.
    name_ = path;
    looping_ = loop;
    eng::SoundPlayer* audio = soundPlayer();
    return audio && audio->preload(path);
}

void KSound::playSample() {
    eng::SoundPlayer* audio = soundPlayer();
    if (!audio) {
        return;
    }
    // Only a looping sound is stopped here: it would not end by itself, and once its id is
    // overwritten below nothing in this object could reach it. A one-shot runs out unaided.
    if (audioId_ != eng::SoundPlayer::kInvalidId && looping_) {
        audio->stop(audioId_);
        audioId_ = eng::SoundPlayer::kInvalidId;
    }
    audioId_ = audio->play(name_, looping_, volume_);
    if (audioId_ == eng::SoundPlayer::kInvalidId) {
        KCore::logCheck(kSource, "playSample", __LINE__);
    }
}

void KSound::stopSample() {
    if (audioId_ == eng::SoundPlayer::kInvalidId) {
        return;
    }
    if (eng::SoundPlayer* audio = soundPlayer()) {
        audio->stop(audioId_);
    }
    // Cleared even without a player, so a second stop, such as the destructor's, returns early.
    audioId_ = eng::SoundPlayer::kInvalidId;
}

void KSound::setVolume(long volume) {
    // The gain is kept as well as applied, since playSample() passes it to each new play.
    volume_ = volumeToGain(volume);
    eng::SoundPlayer* audio = soundPlayer();
    if (audio && audioId_ != eng::SoundPlayer::kInvalidId) {
        audio->setVolume(audioId_, volume_);
    }
}

bool KSound::isPlaying() const {
    eng::SoundPlayer* audio = soundPlayer();
    if (!audio || audioId_ == eng::SoundPlayer::kInvalidId) {
        return false;
    }
    eng::SoundPlayer::State state = audio->state(audioId_);
    return state == eng::SoundPlayer::State::Initialising || state == eng::SoundPlayer::State::Playing;
}

void KSound::playStream(bool loop) {
    if (audioId_ != eng::SoundPlayer::kInvalidId) {
        stopStream();
        KCore::logCheck(kSource, "playStream", __LINE__);
    }
    looping_ = loop;
    playSample();
}

bool KSound::loadStream(const std::string& path) {
    name_ = path;
    hostPreloadStream(path);
    return true;
}

void KSound::hostPreloadStream(const std::string& path) {
    if (eng::SoundPlayer* audio = soundPlayer()) {
        audio->preload(path);
    }
}

long KSound::loadStreamFromPtr(const void*, long) {
    unsupported("loadStreamFromPtr");
    return 0;
}

long KSound::loadSampleFromPtr(const void*, long) {
    unsupported("loadSampleFromPtr");
    return 0;
}

long KSound::initStream() {
    unsupported("initStream");
    return 0;
}

bool KSound::hasStreamLooped() {
    unsupported("hasStreamLooped");
    return false;
}

void KSound::setGlobalVolumes(long, long) {
    unsupported("setGlobalVolumes");
}

void KSound::suspend() {
    unsupported("suspend");
}

void KSound::resume() {
    unsupported("resume");
}

float KSound::volumeToGain(long volume) {
    // Clamping comes before the division: 50 gives 0.5, while 150 gives 1.0 and -20 gives 0.
    return float(std::clamp(volume, 0L, 100L)) / 100.0f;
}
