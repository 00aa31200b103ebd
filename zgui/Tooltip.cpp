/*
 * Finds the window whose tooltip is due, copies its text and places a box for it. update() does
 * all the searching and measuring and must run before draw(), which uses only the stored text and
 * box. The owner pointer serves to tell whether the tooltip is still the same one.
 */
#include "Tooltip.h"

#include "Font.h"
#include "Fonts.h"
#include "Manager.h"
#include "Shapes.h"
#include "Window.h"

#include <algorithm>

namespace ZGUI {

namespace {

constexpr int kTooltipFont = 2;
constexpr int kPadding = 4;
// The box sits below and right of the pointer's tip.
constexpr int kOffsetX = 12;
constexpr int kOffsetY = 20;

} // namespace

Tooltip::Tooltip() = default;

Window* Tooltip::findShowing(Window* window) {
    // A hidden window ends the search for its whole subtree.
    if (!window || !window->isVisible()) {
        return nullptr;
    }
    // Children are asked before their parent, so the deepest due window on the first matching
    // branch wins.
    for (Window* child : window->getChildren()) {
        if (Window* found = findShowing(child)) {
            return found;
        }
    }
    return window->isTooltipShowing() ? window : nullptr;
}

void Tooltip::update() {
    if (!Manager::instanceExists()) {
        owner = nullptr;
        return;
    }
    Manager* manager = Manager::instance();
    update(manager->getRoot(), manager->getMouseX(), manager->getMouseY(), manager->getWidth(),
           manager->getHeight());
}

void Tooltip::update(Window* root, int pointerX, int pointerY, int screenWidth, int screenHeight) {
    Window* showing = findShowing(root);
    if (!showing) {
        owner = nullptr;
        return;
    }
    Font* font = Fonts::instance()->getFont(kTooltipFont);
    // A changed text counts as a new tooltip even on the same window, and the box is placed again.
    const bool fresh = showing != owner || text != showing->getTooltipText();
    owner = showing;
    text = showing->getTooltipText();
    // Sized before placing, since the position depends on it.
    width = (font ? font->getStringWidth(text) : 0) + 2 * kPadding;
    height = (font ? font->getHeightPix() : 0) + 2 * kPadding;
    if (fresh) {
        // Placed where the pointer was when it became due; it stays there while it shows.
        x = std::max(0, std::min(pointerX + kOffsetX, screenWidth - width));
        y = std::max(0, std::min(pointerY + kOffsetY, screenHeight - height));
    }
}

void Tooltip::draw() {
    if (!owner) {
        return;
    }
    Shapes* shapes = Shapes::instance();
    shapes->drawFillRect(x, y, x + width, y + height, 1, 1, 0.88, 0.95);
    shapes->drawRectEdge(x, y, x + width, y + height, 0.2, 0.2, 0.2, 1);
    if (Font* font = Fonts::instance()->getFont(kTooltipFont)) {
        font->setColour(0, 0, 0, 1);
        font->drawStringFromLeft(text, x + kPadding, y + kPadding);
    }
}

} // namespace ZGUI
