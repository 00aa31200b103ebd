/*
 * Wraps one platform sound and remembers the volume and pan last asked for, from which competing
 * voices are compared. The sample's own factor and the global volume shape only what the platform
 * gets, not that comparison.
 */
#include "SoundSample.h"

#include <algorithm>
#include <cmath>

SoundSample::SoundSample(const std::string& path, bool loop, float sampleVolume)
    : sound_(std::make_unique<KSound>()), sampleVolume_(sampleVolume) {
    sound_->loadSample(path, 100, loop, 1);
}

void SoundSample::play(float volume, float pan, double globalVolume) {
    setVolume(volume, globalVolume);
    setPan(pan);
    // A voice taken over from a quieter play starts afresh rather than sounding twice.
    sound_->stopSample();
    sound_->playSample();
}

void SoundSample::stop() {
    sound_->stopSample();
}

bool SoundSample::isPlaying() const {
    return sound_->isPlaying();
}

void SoundSample::setVolume(float volume, double globalVolume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    const float product = volume_ * sampleVolume_;
    // Volume 0.5, sample factor 0.8 and global volume 0.5 give 20; a fraction is cut off, not
    // rounded.
    sound_->setVolume(long(std::trunc(globalVolume * double(product) * 100.0)));
}

void SoundSample::setPan(float pan) {
    pan_ = std::clamp(pan, -1.0f, 1.0f);
}

float SoundSample::getEffectiveVolume(float volume, float pan) {
    // Volume 0.8 at pan 0.5 gives 0.8 * 0.75 = 0.6.
    return volume * ((2.0f - std::fabs(pan)) * 0.5f);
}
