/*
 * Builds the named one-shot and looping effects from a data file and holds them, with the global
 * effect volume, in one object made on first use. Each valid entry becomes an effect in one of two
 * maps, so a one-shot and a loop may share a name. Effects ask this object for the global volume
 * when they play, which is why a changed option reaches later plays without touching the effects
 * themselves.
 */
#include "SoundEffectSystem.h"

#include "Log.h"
#include "Options.h"
#include "Pathnames.h"
#include "XmlDocument.h"

#include <algorithm>

SoundEffectSystem* SoundEffectSystem::pinstance_ = nullptr;

namespace {

const char* const kFileName = "soundeffects.xml";
// More slots than this would only hold channels that nothing hears.
constexpr int kMostLoopSlots = 16;

} // namespace

SoundEffectSystem* SoundEffectSystem::instance() {
    if (!pinstance_) {
        // The pointer is set only after the constructor returns, so nothing run while the data
        // file is read may call instance(): it would start building a second system.
        pinstance_ = new SoundEffectSystem();
    }
    return pinstance_;
}

void SoundEffectSystem::deleteInstance() {
    // Effect pointers handed out earlier end here; users must look their effects up again after a
    // new instance is made.
    delete pinstance_;
    pinstance_ = nullptr;
}

SoundEffectSystem::SoundEffectSystem() : globalEffectVolume_(Options::instance()->getSoundEffectVolume()) {
    readXML();
}

void SoundEffectSystem::setSoundEffectVolumeFromOptions() {
    // A running loop takes on the new volume at its holder's next play call, which passes the
    // global volume again.
    globalEffectVolume_ = Options::instance()->getSoundEffectVolume();
}

void SoundEffectSystem::stopLoopSounds() {
    for (auto& entry : loopSoundEffects_) {
        // Looking up an unknown name leaves an entry without an effect in the map, hence the
        // check.
        if (entry.second) {
            entry.second->stopAllSamples();
        }
    }
}

void SoundEffectSystem::stopNonLoopSounds() {
    for (auto& entry : soundEffects_) {
        if (entry.second) {
            entry.second->stopAllSamples();
        }
    }
}

void SoundEffectSystem::stopAllSounds() {
    stopLoopSounds();
    stopNonLoopSounds();
}

void SoundEffectSystem::readXML() {
    ZGUI::XmlDocument document;
    document.loadFile(ZGUI::Pathnames::instance()->getSound() + kFileName);
    ZGUI::XmlElement root = document.getRoot();
    if (!root.isValid()) {
        return;
    }
    for (ZGUI::XmlElement child = root.iterateChildren(); child.isValid(); child = root.iterateChildren()) {
        const std::string tag = child.getName();
        if (tag == "sound") {
            readSound(child);
        } else if (tag == "loopsound") {
            readLoopSound(child);
        }
    }
}

void SoundEffectSystem::readSound(ZGUI::XmlElement& sound) {
    std::string name;
    // The queries return 0 on success; an entry without a name could not be looked up and is
    // skipped.
    if (sound.queryStringAttribute("name", name) != 0) {
        return;
    }
    // An effect that ends up with no samples is still stored, and playing it does nothing.
    auto effect = std::make_unique<SoundEffect>();
    sound.forEachChild("sample", [&](ZGUI::XmlElement& sample) {
        std::string fileName;
        float volume = 1.0f;
        if (sample.queryStringAttribute("filename", fileName) == 0) {
            sample.queryFloatAttribute("volume", volume);
            effect->addSample(fileName, volume);
        }
    });
    // A later effect of the same name replaces (and frees) the earlier one.
    soundEffects_[name] = std::move(effect);
}

void SoundEffectSystem::readLoopSound(const ZGUI::XmlElement& loopSound) {
    std::string name, fileName;
    if (loopSound.queryStringAttribute("name", name) != 0 ||
        loopSound.queryStringAttribute("filename", fileName) != 0) {
        return;
    }
    int num = 1;
    float volume = 1.0f;
    loopSound.queryIntAttribute("num", num);
    loopSound.queryFloatAttribute("volume", volume);
    // A request for 40 slots is cut to 16 with a warning. Zero or a negative number passes
    // unchanged and gives an effect without slots, whose play returns -1.
    if (num > kMostLoopSlots) {
        eng::logLine(eng::LogPriority::Warn, "sound",
                     "loop sound " + name + " asks for " + std::to_string(num) + " slots; it gets " +
                         std::to_string(kMostLoopSlots));
        num = kMostLoopSlots;
    }
    loopSoundEffects_[name] = std::make_unique<SoundEffectLoop>(fileName, num, volume);
}
