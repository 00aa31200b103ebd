#pragma once

#include "KObjectListable.h"
#include "SoundPlayer.h"

#include <string>

// One sound sample, preloaded and played through the engine's sound player.
// Only the last play is tracked: a one-shot sound may overlap its earlier plays,
// a looping one is restarted. Without a running frame loop nothing sounds.
class KSound : public KObjectListable {
public:
    KSound() = default;
    // Stops the last play: nobody could stop it once the object is gone.
    ~KSound() override;
    KSound(const KSound&) = delete;
    KSound& operator=(const KSound&) = delete;

    // Keeps the path and loop flag and preloads the file. False when the engine
    // cannot read it (the path is kept, so a later play is tried and logged).
    // The volume and the last argument are not used.
    bool loadSample(const std::string& path, long volume, bool loop, long unused);
    // Starts the sample at the stored volume; a looping sound's previous play is
    // stopped first. A refused play writes a log line and leaves the sound idle.
    void playSample();
    // Stops the last play, if any.
    void stopSample();
    // Volume 0..100, clamped; applied at once to a play in progress.
    void setVolume(long volume);
    float getVolume() const { return volume_; }
    // True while the last play is starting or playing.
    bool isPlaying() const;
    // The path given to loadSample; "no name" before.
    const std::string& getName() const { return name_; }
    // The engine's instance of the last play; kInvalidId when none.
    int getAudioId() const { return audioId_; }

    // The nominal length in seconds; stored only.
    void setSampleLength(float seconds) { sampleLength_ = seconds; }
    float getSampleLength() const { return sampleLength_; }

private:
    std::string name_ = "no name";
    int audioId_ = eng::SoundPlayer::kInvalidId;
    bool looping_ = false;
    float volume_ = 1.0f;
    float sampleLength_ = 0.3f;
};
