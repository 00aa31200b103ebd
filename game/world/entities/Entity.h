#pragma once

class SoundEffectLoop;

// A creature or object of a level. So far only what the sound effects need:
// the slots it holds in its kind's two looping effects.
class Entity {
public:
    // An entity whose kind has these looping effects (none when it has none; not owned).
    Entity(SoundEffectLoop* loopSound, SoundEffectLoop* firstLoopSound);
    // Frees the slots it still holds, so no effect keeps a pointer to it.
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // The sound system's notice that the entity no longer holds a slot of loop.
    void loopSoundStopped(SoundEffectLoop* loop);

    // The slots held in the loop and first-loop effects; -1 for none.
    int getLoopSoundHandle() const { return loopSoundHandle_; }
    void setLoopSoundHandle(int slot) { loopSoundHandle_ = slot; }
    int getFirstLoopSoundHandle() const { return firstLoopSoundHandle_; }
    void setFirstLoopSoundHandle(int slot) { firstLoopSoundHandle_ = slot; }

private:
    SoundEffectLoop* loopSound_;
    SoundEffectLoop* firstLoopSound_;
    int loopSoundHandle_ = -1;
    int firstLoopSoundHandle_ = -1;
};
