#pragma once

#include "SoundSampleLoop.h"

#include <memory>
#include <string>
#include <vector>

class Entity;

// A looping sound effect that follows entities: a few slots of one sample, each
// held by one entity while it sounds. A louder entity takes over the quietest
// slot when all are held; an entity told through Entity::loopSoundStopped has
// lost its slot.
class SoundEffectLoop {
public:
    // num slots (none when num is 0 or less) of the named sample of the sound
    // folder, each with that volume factor.
    SoundEffectLoop(const std::string& fileName, int num, float volume);
    SoundEffectLoop(const SoundEffectLoop&) = delete;
    SoundEffectLoop& operator=(const SoundEffectLoop&) = delete;

    // Keeps entity's loop heard at volume 0..1 and pan -1..1; slot is what the
    // last call returned for it (-1 for none). Returns the slot now sounding for
    // it, or -1: when the loudness is below 0.1 (the given slot is then stopped)
    // or when every slot is held by an entity at least as loud.
    int play(float volume, float pan, int slot, Entity* entity);
    // Frees the slot: its entity, if any, is told; its sound stops. Nothing for
    // an index out of range.
    void stop(int slot);
    // The same, only while entity holds the slot.
    void stop(int slot, Entity* entity);
    // Frees every slot, telling their entities.
    void stopAllSamples();

    int getNumSlots() const { return int(slots_.size()); }
    // Slot index (owned by the effect); none when out of range.
    const SoundSampleLoop* getSlot(int slot) const;

private:
    // The free slot to take, or the quietest one when this play is louder; -1 when none may.
    int chooseSlot(float effective) const;
    bool validSlot(int slot) const { return slot >= 0 && slot < int(slots_.size()); }

    std::vector<std::unique_ptr<SoundSampleLoop>> slots_;
};
