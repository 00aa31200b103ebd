#pragma once

#include <string>

namespace ZGUI {

class Window;

// The window manager's one tooltip box: each frame it finds the window whose tooltip has become
// due (the front-most visible one in the window tree) and shows that window's text in a small box
// beside the pointer, kept on the screen.
class Tooltip {
public:
    Tooltip();

    // Looks at the window manager's tree and pointer; nothing is shown without a window manager.
    void update();
    // Looks at the tree under root (not kept) with the pointer at (pointerX, pointerY) on a screen
    // of the given size.
    void update(Window* root, int pointerX, int pointerY, int screenWidth, int screenHeight);
    // Draws the box, if one is shown, in font 2.
    void draw();

    bool isShowing() const { return owner != nullptr; }
    const std::string& getText() const { return text; }
    // The box's top left corner on the screen.
    int getX() const { return x; }
    int getY() const { return y; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }

private:
    // The front-most visible window in the tree whose tooltip is due; none when none is.
    static Window* findShowing(Window* window);

    // Compared only, never dereferenced after the frame it was found in.
    const Window* owner = nullptr;
    std::string text;
    int x = 0, y = 0;
    int width = 0, height = 0;
};

} // namespace ZGUI
