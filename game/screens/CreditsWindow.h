#pragma once

#include "Listener.h"
#include "Window.h"

// The credits, "creditswindow", shown after the last level; they hand over to the victory dialog,
// which still holds the last level's results.
class CreditsWindow : public ZGUI::Window, public ZGUI::Listener {
public:
    CreditsWindow();

    // The hand-over: the credits fade to the background colour and the victory dialog pops up.
    void setTransitionOut();
    bool isLeaving() const { return leaving; }

    // No credit pictures are shown yet: the credits hand over as soon as they are entered.
    void messageActivate() override;

private:
    bool leaving = false;
};
