/*
 * Gathers the set-up and transition steps that the screens share, as free functions without state
 * of their own. The placing helpers choose pixel or fraction mode before they set numbers, and the
 * larger helpers build on them. Functions that need the window manager first ask whether it
 * exists, so without one they find nothing or do nothing.
 */
#include "ScreenKit.h"

#include "Manager.h"
#include "TextButton.h"
#include "Transition.h"
#include "Window.h"

namespace {

// The height of the standard button cells.
constexpr int kTextButtonHeight = 96;

} // namespace

ZGUI::Transition* newTransition(int type, double seconds, int type2, double angle) {
    auto* transition = new ZGUI::Transition();
    transition->setType(type);
    transition->setType2(type2);
    transition->setAngle(angle);
    transition->setTotalTime(seconds);
    return transition;
}

// The window is tested before the transition is made, so a null window leaves no transition
// without an owner.
ZGUI::Transition* startTransition(ZGUI::Window* window, int type, double seconds, int type2, double angle) {
    if (!window) {
        return nullptr;
    }
    ZGUI::Transition* transition = newTransition(type, seconds, type2, angle);
    window->setTransition(transition);
    return transition;
}

ZGUI::Window* findScreen(const std::string& name) {
    return ZGUI::Manager::instanceExists() ? ZGUI::Manager::instance()->getChild(name) : nullptr;
}

// Only the position is switched to pixels; the size keeps its mode, so a window sized in fractions
// stays so. placeSized switches both.
void placeAt(ZGUI::Window* window, int x, int y, int halign, int valign) {
    window->setUseVirtCoordPos(false, false);
    window->setAlign(halign, valign);
    window->setPixAlPos(x, y);
}

void placeSized(ZGUI::Window* window, int x, int y, int width, int height, int halign, int valign) {
    window->setUseVirtCoordDim(false, false);
    window->setPixSize(width, height);
    placeAt(window, x, y, halign, valign);
}

// Here 0.5 as the width means half the parent, where placeSized would take whole pixels.
void placeFraction(ZGUI::Window* window, double x, double y, double width, double height, int halign,
                   int valign) {
    window->setUseVirtCoordPos(true, true);
    window->setUseVirtCoordDim(true, true);
    window->setVirtSize(width, height);
    window->setAlign(halign, valign);
    window->setVirtAlPos(x, y);
}

ZGUI::TextButton* makeTextButton(ZGUI::Window* parent, ZGUI::Listener* listener, const std::string& text,
                                 const std::string& tooltip, int width, int x, int y, int halign,
                                 int valign) {
    auto* button = new ZGUI::TextButton();
    button->setText(text);
    if (!tooltip.empty()) {
        button->setTooltip(true, tooltip);
    }
    // The parent gets the button through addWindow but does not take over its ownership, so
    // callers wrap the result, as with a unique_ptr.
    placeSized(button, x, y, width, kTextButtonHeight, halign, valign);
    button->setListener(listener);
    parent->addWindow(button);
    return button;
}

void setUpScreen(ZGUI::Window* screen, const std::string& name, int width, int height) {
    screen->setName(name);
    screen->setAlwaysActive(false);
    screen->setMouseMoveToTop(false);
    placeSized(screen, 0, 0, width, height, ZGUI::Window::ALIGN_CENTER, ZGUI::Window::ALIGN_CENTER);
}

// Always-active wins before visibility is looked at, so such a dialog takes the pointer even while
// hidden.
bool modalContains(ZGUI::Window* dialog) {
    if (dialog->isAlwaysActive()) {
        return true;
    }
    return !dialog->dontCheckContains() && dialog->isVisible();
}

void bringBackTitleScreen() {
    if (ZGUI::Window* title = findScreen("mainmenu")) {
        // The 0 for the second type is the default, spelled out only so that the angle can follow
        // it.
        startTransition(title, 9, 0.5, 0, 90);
        title->setAlwaysActive(true);
        queueToTop(title);
    }
}

void queueToTop(ZGUI::Window* screen) {
    if (screen && ZGUI::Manager::instanceExists()) {
        ZGUI::Manager::instance()->moveChildToTopMes(screen);
    }
}

void queueToTop(const std::string& name) {
    if (ZGUI::Manager::instanceExists()) {
        ZGUI::Manager::instance()->moveChildToTopMes(name);
    }
}
