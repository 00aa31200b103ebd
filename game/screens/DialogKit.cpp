/*
 * Shared pieces of the modal dialogs: preset transitions, the shade and label makers.
 * dismissDialog clears always-active on the dialog, and reactivate sets it on the screen that
 * takes over, so callers use the two as a pair.
 */
#include "DialogKit.h"

#include "Label.h"
#include "Manager.h"
#include "ScreenKit.h"
#include "Shapes.h"
#include "Window.h"

void popUpDialog(ZGUI::Window* dialog, double seconds) {
    startTransition(dialog, 8, seconds, 9, 90);
}

void dismissDialog(ZGUI::Window* dialog, double seconds) {
    startTransition(dialog, 10, seconds, 7, 90);
    dialog->setAlwaysActive(false);
}

ZGUI::Window* reactivate(const char* name) {
    ZGUI::Window* screen = findScreen(name);
    if (screen) {
        screen->setAlwaysActive(true);
    }
    return screen;
}

// Scaling by the dialog's opacity makes the shade fade along with it: an alpha of 0.75 at opacity
// 0.5 is drawn at 0.375.
void shadeScreen(ZGUI::Window* dialog, double alpha) {
    ZGUI::Manager* manager = ZGUI::Manager::instance();
    ZGUI::Shapes::instance()->drawFillRect(0, 0, manager->getWidth(), manager->getHeight(),
                                           ZGUI::Manager::defaultOverlayR, ZGUI::Manager::defaultOverlayG,
                                           ZGUI::Manager::defaultOverlayB, alpha * dialog->getOpacity());
}

ZGUI::Label* makeLabel(ZGUI::Window* parent, const std::string& text, int x, int y, int halign) {
    auto* label = new ZGUI::Label();
    label->setText(text);
    placeAt(label, x, y, halign, ZGUI::Window::ALIGN_TOP);
    parent->addWindow(label);
    return label;
}

ZGUI::Label* makeCentredLabel(ZGUI::Window* parent, const std::string& text, int top) {
    return makeLabel(parent, text, 0, top, ZGUI::Window::ALIGN_CENTER);
}
