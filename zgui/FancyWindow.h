#pragma once

#include "CellFrame.h"
#include "Window.h"

#include <string>

namespace ZGUI {

// The framed dialog: a light fill inset in a frame of the eight "window_" cells, an optional title
// centred at the top in font 3 (drawn as a shadow, then the face), and optionally dragged about by
// its title bar. The base of the game's dialogs.
class FancyWindow : public Window {
public:
    static constexpr int kTitleBarHeight = 42;
    static constexpr int kFillInset = 6;

    FancyWindow(bool titled = false, const std::string& title = std::string());

    // Titled exactly when the title is not empty.
    void setTitle(const std::string& title);
    const std::string& getTitle() const { return title; }
    bool isTitled() const { return titled; }
    // Lets the title bar of a titled window be dragged.
    void setDraggable(bool on) { draggable = on; }

    void draw() override;
    void messageMousePressed(int x, int y, int b) override;
    void messageMouseDrag(int x, int y, int b, bool moved) override;
    void messageMouseReleased(int x, int y, int b) override;
    void messageMouseReleasedOut(int x, int y, int b) override;

private:
    CellFrame frame;
    bool titled;
    std::string title;
    bool draggable = false;
    bool grabbed = false;
    int grabX = 0, grabY = 0;
};

} // namespace ZGUI
