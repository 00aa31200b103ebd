#pragma once

namespace ZGUI {

// Stand-in until the real pointer cursor lands: it keeps its state and is never drawn.
class MouseCursor {
public:
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    bool isVisible() const { return visible_; }
    void setPos(int x, int y) {
        x_ = x;
        y_ = y;
    }
    // 0 arrow, 1 hand, 2 text caret.
    void setCursorType(int type) { cursorType_ = type; }
    int getCursorType() const { return cursorType_; }
    void update() {}
    void draw() {}

private:
    bool visible_ = true;
    int x_ = 0;
    int y_ = 0;
    int cursorType_ = 0;
};

} // namespace ZGUI
