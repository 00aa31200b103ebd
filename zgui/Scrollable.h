#pragma once

#include "Window.h"

namespace ZGUI {

// A window whose content is taller than itself and scrolls vertically in whole steps (a text line,
// a list row): the base of the text box and the lists. It fills its rectangle with a background
// colour, then has the subclass draw the visible part of its content (drawContent, from
// getScrollY()), then its children. The wheel scrolls it by one step while it is active.
class Scrollable : public Window {
public:
    Scrollable();

    // Background fill; alpha 0 draws none.
    virtual void setBackColour(float r, float g, float b, float a);
    // Scroll position in pixels from the top of the content: a multiple of the step, kept within
    // 0..getMaxScrollY().
    virtual void setScrollY(int y);
    int getScrollY() const { return scrollY; }
    // Scrolls by a number of steps (negative: towards the top).
    void scrollSteps(int steps);
    // The step in pixels (at least 1).
    void setScrollStep(int pixels);
    int getScrollStep() const { return scrollStep; }
    // Height of the content in pixels, as the subclass last measured it.
    int getContentHeight() const { return contentHeight; }
    // The lowest position: enough whole steps to show the end of the content.
    int getMaxScrollY();
    // Scrolls the least whole steps that bring step number `index` (a row one step high) into view.
    void scrollStepIntoView(int index);

    void messageCallback(DEvent& event) override;
    void draw() override;

protected:
    // Draws the visible content over the background (nothing in the base).
    virtual void drawContent() {}
    // Sets the content height and brings the position back within range.
    void setContentHeight(int height);
    // True when the window is shown this frame (its own draw may run).
    bool isDrawnThisFrame() const { return visible && visibleAtFrameStart; }
    // Fills a selected row or entry with the lists' highlight colour.
    static void drawSelectionBand(int x1, int y1, int x2, int y2, double alpha);

    float backR = 1, backG = 1, backB = 1, backA = 0;
    int scrollY = 0;
    int scrollStep = 1;
    int contentHeight = 0;
};

} // namespace ZGUI
