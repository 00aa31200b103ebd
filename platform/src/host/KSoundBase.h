#pragma once

#include "KObjectListable.h"

// The older sound interface's virtual operations; streams are played like
// samples on this platform.
class KSoundBase : public KObjectListable {
public:
    ~KSoundBase() override = default;
    virtual void playStream(bool loop) = 0;
    virtual void stopStream() = 0;
    virtual long initStream() = 0;
    virtual void pause(bool paused) = 0;
};
