#pragma once

#include "NagScreen.h"

// The cross-promotion screen of GB2, "nagscreengb2".
class NagScreenGB2 : public NagScreen {
public:
    NagScreenGB2();
};
