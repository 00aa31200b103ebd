#pragma once

#include "KSound.h"

#include <memory>
#include <string>
#include <vector>

// One voice of a sound effect: a preloaded platform sound with the volume and
// pan it was last asked for, and the volume factor of its data-file entry.
class SoundSample {
public:
    // A voice of the sample at path, loaded looping or not.
    SoundSample(const std::string& path, bool loop, float sampleVolume);
    SoundSample(const SoundSample&) = delete;
    SoundSample& operator=(const SoundSample&) = delete;

    // Stores volume (clamped 0..1) and pan (clamped -1..1), sets the platform
    // volume from them and the global effect volume (0..1), and starts the sound
    // (from its beginning when it was playing).
    void play(float volume, float pan, double globalVolume);
    void stop();
    bool isPlaying() const;
    // Stores the volume (clamped 0..1) and hands it to the platform sound.
    void setVolume(float volume, double globalVolume);
    // Stores the pan (clamped -1..1); the platform plays every sound centred.
    void setPan(float pan);

    float getVolume() const { return volume_; }
    float getPan() const { return pan_; }
    // The loudness of the stored volume and pan.
    float getEffectiveVolume() const { return getEffectiveVolume(volume_, pan_); }
    // Pan only lowers the loudness: a sound fully to one side counts half.
    static float getEffectiveVolume(float volume, float pan);
    // The index of the voice of the smallest stored loudness, the first of equals; -1 when there is none.
    template <class Voice> static int quietest(const std::vector<std::unique_ptr<Voice>>& voices);

    KSound& getSound() { return *sound_; }
    const KSound& getSound() const { return *sound_; }

private:
    std::unique_ptr<KSound> sound_;
    float volume_ = 1.0f;
    float pan_ = 0.0f;
    float sampleVolume_;
};

template <class Voice> int SoundSample::quietest(const std::vector<std::unique_ptr<Voice>>& voices) {
    int found = -1;
    for (size_t i = 0; i < voices.size(); ++i) {
        if (found < 0 || voices[i]->getEffectiveVolume() < voices[found]->getEffectiveVolume()) {
            found = int(i);
        }
    }
    return found;
}
