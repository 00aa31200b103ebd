#include "KSound.h"

#include "FrameLoop.h"
#include "KCore.h"

#include <algorithm>

namespace {

const char* const kSource = "platform/src/host/KSound";

eng::SoundPlayer* soundPlayer() {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    return frameLoop ? &frameLoop->sounds() : nullptr;
}

} // namespace

KSound::~KSound() {
    stopSample();
}

bool KSound::loadSample(const std::string& path, long, bool loop, long) {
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
    audioId_ = eng::SoundPlayer::kInvalidId;
}

void KSound::setVolume(long volume) {
    volume_ = std::clamp(float(volume) / 100.0f, 0.0f, 1.0f);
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
