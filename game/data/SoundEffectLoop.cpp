/*
 * Keeps looping sounds going for entities that call play again and again, handing back the slot
 * number they must pass in next time. A call from the slot's present holder only adjusts the
 * running sound; other calls compete for a free or quieter slot. Holding is decided by the entity
 * stored in the slot, not by the number a caller remembers, since a slot may have changed hands
 * between two calls.
 */
#include "SoundEffectLoop.h"

#include "Entity.h"
#include "SoundEffectSystem.h"
#include "SoundSampleFile.h"

namespace {

// Quieter loops give up their slot.
constexpr float kQuietest = 0.1f;

} // namespace

SoundEffectLoop::SoundEffectLoop(const std::string& fileName, int num, float volume) {
    bool silence = false;
    const std::string path = SoundSampleFile::resolve(fileName, silence);
    for (int i = 0; i < num; ++i) {
        // The silence stand-in is short: looping it would only cost a channel.
        slots_.push_back(std::make_unique<SoundSampleLoop>(path, !silence, volume));
    }
}

int SoundEffectLoop::play(float volume, float pan, int slot, Entity* entity) {
    const float effective = SoundSample::getEffectiveVolume(volume, pan);
    if (effective < kQuietest) {
        // Going quiet gives the slot up and tells its holder; with slot -1 this does nothing.
        stop(slot);
        return -1;
    }
    const double globalVolume = SoundEffectSystem::instance()->getGlobalEffectVolume();
    // A null entity never matches, so a play without one always goes on to choose a slot. For the
    // holder the loop continues without restarting.
    if (validSlot(slot) && entity && slots_[slot]->getEntity() == entity) {
        slots_[slot]->setVolume(volume, globalVolume);
        slots_[slot]->setPan(pan);
        return slot;
    }
    const int chosen = chooseSlot(effective);
    if (chosen >= 0) {
        // A slot taken over from a quieter entity: that one finds out on its next play.
        slots_[chosen]->setEntity(entity);
        slots_[chosen]->play(volume, pan, globalVolume);
    }
    return chosen;
}

int SoundEffectLoop::chooseSlot(float effective) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Free means not sounding, whatever entity is still stored: a slot loaded with the
        // unlooped silence becomes free once it has run out.
        if (!slots_[i]->isPlaying()) {
            return int(i);
        }
    }
    const int quietest = SoundSample::quietest(slots_);
    // With slots at 0.3 and 0.6, a play of 0.5 takes the first, while one of 0.3 gets -1 because a
    // tie leaves the holder in place. An effect without slots also gives -1.
    return quietest >= 0 && effective > slots_[quietest]->getEffectiveVolume() ? quietest : -1;
}

void SoundEffectLoop::stop(int slot) {
    if (!validSlot(slot)) {
        return;
    }
    SoundSampleLoop& held = *slots_[slot];
    if (Entity* entity = held.getEntity()) {
        // Cleared before the entity is told, so that a call back into stop for this slot finds no
        // holder and cannot notify it again.
        held.setEntity(nullptr);
        entity->loopSoundStopped(this);
    }
    held.stop();
}

void SoundEffectLoop::stop(int slot, Entity* entity) {
    // The null check keeps a call without an entity from matching a slot that nobody holds.
    if (validSlot(slot) && entity && slots_[slot]->getEntity() == entity) {
        stop(slot);
    }
}

void SoundEffectLoop::stopAllSamples() {
    for (int slot = 0; slot < int(slots_.size()); ++slot) {
        stop(slot);
    }
}

const SoundSampleLoop* SoundEffectLoop::getSlot(int slot) const {
    return validSlot(slot) ? slots_[slot].get() : nullptr;
}
