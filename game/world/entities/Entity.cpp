#include "Entity.h"

#include "SoundEffectLoop.h"

Entity::Entity(SoundEffectLoop* loopSound, SoundEffectLoop* firstLoopSound)
    : loopSound_(loopSound), firstLoopSound_(firstLoopSound) {}

Entity::~Entity() {
    if (loopSound_) {
        loopSound_->stop(loopSoundHandle_, this);
    }
    if (firstLoopSound_) {
        firstLoopSound_->stop(firstLoopSoundHandle_, this);
    }
}

void Entity::loopSoundStopped(SoundEffectLoop* loop) {
    if (loop == firstLoopSound_) {
        firstLoopSoundHandle_ = -1;
    } else if (loop == loopSound_) {
        loopSoundHandle_ = -1;
    }
}
