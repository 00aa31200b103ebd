#pragma once

#include "NagScreen.h"

// The cross-promotion screen of Slurpa, "nagscreenslurpa".
class NagScreenSlurpa : public NagScreen {
public:
    NagScreenSlurpa();
};
