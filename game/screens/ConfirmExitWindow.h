#pragma once

#include "FancyWindow.h"
#include "Listener.h"

// The quit confirmation, "confirmexitwindow".
class ConfirmExitWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    ConfirmExitWindow();
};
