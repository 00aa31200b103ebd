#pragma once

#include "KSoundBase.h"
#include "SoundPlayer.h"

#include <string>

// One sound sample, preloaded and played through the engine's sound player.
// Only the last play is tracked: a one-shot sound may overlap its earlier plays,
// a looping one is restarted. Without a running frame loop nothing sounds.
class KSound : public KSoundBase {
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

    // Streams are samples here. A stream play stops (and logs) a play still
    // tracked, then plays the stored path with the given loop flag.
    void playStream(bool loop) override;
    void stopStream() override { stopSample(); }
    // Keeps the path and preloads the file; always true.
    bool loadStream(const std::string& path);
    // Preloads the file only.
    void hostPreloadStream(const std::string& path);

    // Parts of the older interface this platform has no use for. The loud ones
    // write a log line (a caller expects them to work), the rest are silent.
    long loadStreamFromPtr(const void* data, long size);
    long loadSampleFromPtr(const void* data, long size);
    long initStream() override;
    bool hasStreamLooped();
    void setGlobalVolumes(long sampleVolume, long streamVolume);
    void suspend();
    void resume();
    long detectFormat(const void*, long) { return 0; }
    void freeSound() {}
    void pause(bool) override {}
    double getStreamTime() { return 0; }
    static void cleanup() {}
    static bool initializeSound() { return false; }
    static void cleanupSound() {}
    long loadStreamFromPtrInternal(const void*, long) { return 0; }
    long openWav() { return 0; }
    long readWav() { return 0; }
    void closeWav() {}
    long openOgg() { return 0; }
    long readOgg() { return 0; }
    long streamPacket() { return 0; }
    void closeOgg() {}
    long setupStream() { return 0; }
    void updateStream() {}
    static long streamThreadMain(void*) { return 0; }
    static size_t vorbisUserRead(void*, size_t, size_t, void*) { return 0; }
    static int vorbisUserClose(void*) { return 0; }
    static long vorbisUserTell(void*) { return 0; }

    // Class-wide switch of the older interface: stored, read by nothing.
    static void disableSounds(bool disabled) { g_bSoundDisabled = disabled; }
    // A volume 0..100 (clamped) as a gain 0..1.
    static float volumeToGain(long volume);

    static long g_nGlobalSampleVolume;
    static long g_nGlobalStreamVolume;
    static bool g_bSoundDisabled;
    static bool g_bSoundInitialized;
    static bool g_bSoundSuspended;
    static void* g_lpSoundDevice;
    static void* g_lpSoundContext;

private:
    std::string name_ = "no name";
    int audioId_ = eng::SoundPlayer::kInvalidId;
    bool looping_ = false;
    float volume_ = 1.0f;
    float sampleLength_ = 0.3f;
};
