#pragma once

#include "FancyWindow.h"
#include "Listener.h"

// The notice that a display change takes effect at the next start, "displayconfirmwindow".
class DisplayConfirmWindow : public ZGUI::FancyWindow, public ZGUI::Listener {
public:
    DisplayConfirmWindow();
};
