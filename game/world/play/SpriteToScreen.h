#pragma once

class SpriteCamera;

// A linear map from a world ("sprite") rectangle onto a screen ("display") rectangle in pixels,
// built on the stack for one world-space draw or conversion. World y grows downward, like screen y.
// screen x = scaleX * world x - offsetX, screen y = scaleY * world y - offsetY.
class SpriteToScreen {
public:
    // Stores both rectangles and derives the scales and offsets.
    void set(double left, double top, double right, double bottom, int displayLeft, int displayTop,
             int displayWidth, int displayHeight);
    // Shows the world round the camera (its position times the factors) at the camera's zoom on the
    // display rectangle, and takes the camera's opacity and level-editor flag. The camera is only read.
    void setToCamera(const SpriteCamera* camera, double factorX, double factorY, int displayLeft,
                     int displayTop, int displayWidth, int displayHeight);
    // setToCamera with both factors 1.
    void setToCameraLayer(const SpriteCamera* camera, int displayLeft, int displayTop, int displayWidth,
                          int displayHeight);
    // The screen onto itself: every conversion is the identity.
    void setToScreen();
    // Recomputes the widths, scales and offsets from the stored rectangles.
    void updateSpriteCoords();

    double spriteToScreenX(double x) const { return scaleX * x - offsetX; }
    double spriteToScreenY(double y) const { return scaleY * y - offsetY; }
    double spriteToScreenWidth(double w) const { return scaleX * w; }
    double spriteToScreenHeight(double h) const { return scaleY * h; }
    double screenToSpriteX(double x) const;
    double screenToSpriteY(double y) const;
    double screenToSpriteWidth(double w) const;
    double screenToSpriteHeight(double h) const;

    double getSpriteLeft() const { return spriteLeft; }
    double getSpriteTop() const { return spriteTop; }
    double getSpriteRight() const { return spriteRight; }
    double getSpriteBottom() const { return spriteBottom; }
    int getDisplayLeft() const { return displayLeft; }
    int getDisplayTop() const { return displayTop; }
    int getDisplayRight() const { return displayLeft + displayWidth; }
    int getDisplayBottom() const { return displayTop + displayHeight; }

    // Opacity of what is drawn through the map (1 unless set, or the camera's).
    void setOpacity(double value) { opacity = value; }
    double getOpacity() const { return opacity; }
    void setIsLevelEditor(bool value) { isLevelEditor = value; }
    bool getIsLevelEditor() const { return isLevelEditor; }

private:
    double spriteLeft = 0;
    double spriteRight = 0;
    double spriteTop = 0;
    double spriteBottom = 0;
    double spriteWidth = 0;
    double spriteHeight = 0;
    int displayLeft = 0;
    int displayTop = 0;
    int displayWidth = 0;
    int displayHeight = 0;
    double scaleX = 1;
    double offsetX = 1;
    double scaleY = 1;
    double offsetY = 1;
    double opacity = 1;
    bool isLevelEditor = false;
};
