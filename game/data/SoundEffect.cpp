/*
 * Plays short sounds from a pool of voices, so that several plays of one effect can overlap. A
 * play is first weighed by its loudness, then given a random idle voice or, failing that, the
 * quietest busy one if it is louder. The global effect volume is fetched from SoundEffectSystem at
 * the moment of each play and takes no part in choosing the voice.
 */
#include "SoundEffect.h"

#include "SoundEffectSystem.h"
#include "SoundSampleFile.h"
#include "SoundSampleLengths.h"
#include "ZGUIRandom.h"

namespace {

// Quieter plays are not worth a voice.
constexpr float kQuietest = 0.05f;

} // namespace

SoundEffect::SoundEffect(const std::string& fileName, int count) {
    for (int i = 0; i < count; ++i) {
        addSample(fileName, 1.0f);
    }
}

void SoundEffect::addSample(const std::string& fileName, float volume) {
    bool silence = false;
    auto sample = std::make_unique<SoundSample>(SoundSampleFile::resolve(fileName, silence), false, volume);
    // The length is looked up by the bare name, not the resolved path, because the table's keys
    // have no folder or extension.
    sample->getSound().setSampleLength(SoundSampleLengths::lengthOf(fileName));
    samples_.push_back(std::move(sample));
}

void SoundEffect::play(float volume, float pan) {
    // Volume 0.08 panned fully to one side has loudness 0.04 and is dropped; centred, it stays
    // 0.08 and plays.
    const float effective = SoundSample::getEffectiveVolume(volume, pan);
    if (effective < kQuietest) {
        return;
    }
    if (SoundSample* voice = chooseVoice(effective)) {
        voice->play(volume, pan, SoundEffectSystem::instance()->getGlobalEffectVolume());
    }
}

void SoundEffect::playSpecificSample(int index, float volume, float pan) {
    if (index >= 0 && index < int(samples_.size())) {
        // No loudness floor applies here, and a busy voice is restarted.
        samples_[index]->play(volume, pan, SoundEffectSystem::instance()->getGlobalEffectVolume());
    }
}

SoundSample* SoundEffect::chooseVoice(float effective) {
    const int count = int(samples_.size());
    if (count == 0) {
        return nullptr;
    }
    // The random start varies which variant is heard, and the modulo below wraps the scan so that
    // no voice is missed: with three voices and start 2 the order is 2, 0, 1.
    const int start = ZGUI::randomInt(0, count);
    for (int j = 0; j < count; ++j) {
        SoundSample* voice = samples_[(start + j) % count].get();
        if (!voice->isPlaying()) {
            return voice;
        }
    }
    // The pool is known not to be empty here, so the index cannot be -1.
    SoundSample* quietest = samples_[SoundSample::quietest(samples_)].get();
    return effective > quietest->getEffectiveVolume() ? quietest : nullptr;
}

bool SoundEffect::isPlaying() const {
    for (const auto& voice : samples_) {
        if (voice->isPlaying()) {
            return true;
        }
    }
    return false;
}

void SoundEffect::stopAllSamples() {
    for (const auto& voice : samples_) {
        voice->stop();
    }
}

const SoundSample* SoundEffect::getSample(size_t index) const {
    return index < samples_.size() ? samples_[index].get() : nullptr;
}
