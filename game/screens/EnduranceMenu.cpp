#include "EnduranceMenu.h"

#include "ScreenKit.h"

EnduranceMenu::EnduranceMenu() {
    setUpScreen(this, "endurancemenu", 464, 260);
    setFillOutside(true);
}

void EnduranceMenu::calculateLevelButtonStates() {}
