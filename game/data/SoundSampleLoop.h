#pragma once

#include "SoundSample.h"

class Entity;

// One slot of a looping sound effect, held by at most one entity at a time.
class SoundSampleLoop : public SoundSample {
public:
    using SoundSample::SoundSample;

    // The entity holding the slot (not owned); none when the slot is free.
    Entity* getEntity() const { return entity_; }
    void setEntity(Entity* entity) { entity_ = entity; }

private:
    Entity* entity_ = nullptr;
};
