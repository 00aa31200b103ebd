#include "KSound.h"

#include "Director.h"
#include "KCore.h"

#include <algorithm>

namespace {

const char* const kSource = "platform/src/host/KSound";

eng::AudioEngine* audioEngine() {
    eng::Director* director = eng::Director::instance();
    return director ? &director->audio() : nullptr;
}

} // namespace

KSound::~KSound() {
    stopSample();
}

bool KSound::loadSample(const std::string& path, long, bool loop, long) {
    name_ = path;
    looping_ = loop;
    eng::AudioEngine* audio = audioEngine();
    return audio && audio->preload(path);
}

void KSound::playSample() {
    eng::AudioEngine* audio = audioEngine();
    if (!audio) {
        return;
    }
    if (audioId_ != eng::AudioEngine::kInvalidId && looping_) {
        audio->stop(audioId_);
        audioId_ = eng::AudioEngine::kInvalidId;
    }
    audioId_ = audio->play(name_, looping_, volume_);
    if (audioId_ == eng::AudioEngine::kInvalidId) {
        KCore::logCheck(kSource, "playSample", __LINE__);
    }
}

void KSound::stopSample() {
    if (audioId_ == eng::AudioEngine::kInvalidId) {
        return;
    }
    if (eng::AudioEngine* audio = audioEngine()) {
        audio->stop(audioId_);
    }
    audioId_ = eng::AudioEngine::kInvalidId;
}

void KSound::setVolume(long volume) {
    volume_ = std::clamp(float(volume) / 100.0f, 0.0f, 1.0f);
    eng::AudioEngine* audio = audioEngine();
    if (audio && audioId_ != eng::AudioEngine::kInvalidId) {
        audio->setVolume(audioId_, volume_);
    }
}

bool KSound::isPlaying() const {
    eng::AudioEngine* audio = audioEngine();
    if (!audio || audioId_ == eng::AudioEngine::kInvalidId) {
        return false;
    }
    eng::AudioEngine::State state = audio->state(audioId_);
    return state == eng::AudioEngine::State::Initialising || state == eng::AudioEngine::State::Playing;
}
