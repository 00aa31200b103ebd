#pragma once

#include "SoundSample.h"

#include <memory>
#include <string>
#include <vector>

// A one-shot sound effect: a pool of voices, each a variant sample of which one
// sounds per play. When every voice is busy the quietest one is taken over by a
// louder play.
class SoundEffect {
public:
    SoundEffect() = default;
    // An effect of `count` voices of one sample at volume factor 1.
    SoundEffect(const std::string& fileName, int count);
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    // Adds a voice for the named sample of the sound folder, with its volume factor.
    void addSample(const std::string& fileName, float volume);
    // Plays one voice at volume 0..1 and pan -1..1: nothing when the loudness is
    // below 0.05, when there is no voice, or when every voice is busy and none is
    // strictly quieter than this play.
    void play(float volume, float pan);
    // Plays voice `index` whether or not it is busy (nothing for an index
    // outside the pool), with the volume rule of play.
    void playSpecificSample(int index, float volume, float pan);
    // True while any voice sounds.
    bool isPlaying() const;
    void stopAllSamples();

    size_t getNumSamples() const { return samples_.size(); }
    // Voice index (owned by the effect); none when out of range.
    const SoundSample* getSample(size_t index) const;

private:
    // The voice to sound for a play of that loudness; none when none may.
    SoundSample* chooseVoice(float effective);

    std::vector<std::unique_ptr<SoundSample>> samples_;
};
