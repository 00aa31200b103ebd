#pragma once

#include "NagScreen.h"

// The cross-promotion screen of Wexlo, "nagscreenwexlo".
class NagScreenWexlo : public NagScreen {
public:
    NagScreenWexlo();
};
