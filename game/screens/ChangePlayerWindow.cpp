#include "ChangePlayerWindow.h"

#include "Profiles.h"
#include "ScreenKit.h"

#include <algorithm>

ChangePlayerWindow::ChangePlayerWindow() {
    setUpScreen(this, "changeplayerwindow", 300, 400);
}

void ChangePlayerWindow::loadPlayerButtons() {
    const int count = Profiles::instance()->getNumProfiles();
    selected = std::min(selected, count - 1);
}

void ChangePlayerWindow::setSelectedToActive() {
    const Profiles* profiles = Profiles::instance();
    const auto& names = profiles->getProfiles();
    const auto found = std::find(names.begin(), names.end(), profiles->getActiveProfile());
    if (found != names.end()) {
        selected = int(found - names.begin());
    }
}
