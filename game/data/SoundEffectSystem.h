#pragma once

#include "SoundEffect.h"
#include "SoundEffectLoop.h"

#include <map>
#include <memory>
#include <string>

namespace ZGUI {
class XmlElement;
}

// The game's named sound effects, read from soundeffects.xml in the sound
// folder with every sample preloaded. Users look an effect up by name once and
// keep the pointer; the system owns every effect until it is deleted.
class SoundEffectSystem {
public:
    // The system, made on first use: the global volume from the options, then
    // the data file read (a missing file gives no effects).
    static SoundEffectSystem* instance();
    // Deletes every effect with its voices.
    static void deleteInstance();

    // The one-shot or looping effect of that name; none for an unknown name
    // (which is then remembered as having none).
    SoundEffect* getSoundEffect(const std::string& name) { return soundEffects_[name].get(); }
    SoundEffectLoop* getLoopSoundEffect(const std::string& name) { return loopSoundEffects_[name].get(); }

    // Takes the effect volume from the options again; sounds already playing keep theirs.
    void setSoundEffectVolumeFromOptions();
    double getGlobalEffectVolume() const { return globalEffectVolume_; }
    // Frees every slot of every looping effect, telling the entities that held them.
    void stopLoopSounds();
    // Stops every voice of every one-shot effect.
    void stopNonLoopSounds();
    // Both of the above.
    void stopAllSounds();

private:
    SoundEffectSystem();
    SoundEffectSystem(const SoundEffectSystem&) = delete;
    SoundEffectSystem& operator=(const SoundEffectSystem&) = delete;

    void readXML();
    void readSound(ZGUI::XmlElement& sound);
    void readLoopSound(const ZGUI::XmlElement& loopSound);

    static SoundEffectSystem* pinstance_;
    double globalEffectVolume_ = 1.0;
    std::map<std::string, std::unique_ptr<SoundEffect>> soundEffects_;
    std::map<std::string, std::unique_ptr<SoundEffectLoop>> loopSoundEffects_;
};
