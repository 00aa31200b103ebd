#pragma once

namespace ZGUI {

class ImageMap;

// The pointer cursor: shown or hidden, its position and its kind (0 arrow,
// 1 hand over buttons, 2 text caret over text inputs; the window manager
// resets it to the arrow every frame). Its pictures are looked up once in the
// image-map registry (none when missing); on this platform it is never drawn.
class MouseCursor {
public:
    enum Type { TYPE_ARROW = 0, TYPE_HAND = 1, TYPE_CARET = 2 };

    MouseCursor();

    void show() { visible = true; }
    void hide() { visible = false; }
    bool isVisible() const { return visible; }
    void setPos(int x, int y) {
        this->x = x;
        this->y = y;
    }
    int getX() const { return x; }
    int getY() const { return y; }
    void setCursorType(int type) { cursorType = type; }
    int getCursorType() const { return cursorType; }
    // The registry's picture of a kind (not owned); none when missing or for an unknown kind.
    ImageMap* getImageMap(int type) const;
    // Both do nothing on this platform.
    void update() {}
    void draw() {}

private:
    bool visible = true;
    int x = 0, y = 0;
    ImageMap* arrow;
    ImageMap* hand;
    ImageMap* caret;
    int cursorType = TYPE_ARROW;
};

} // namespace ZGUI
