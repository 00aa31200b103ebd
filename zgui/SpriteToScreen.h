#pragma once

// A linear map from a world ("sprite") rectangle onto a screen ("display") rectangle in pixels,
// built for one world-space draw. World y grows downward, like screen y.
class SpriteToScreen {
public:
    // Stores both rectangles and derives the scales and offsets.
    void set(double left, double top, double right, double bottom, int displayLeft, int displayTop,
             int displayWidth, int displayHeight);
    // Shows the world around (centreX, centreY) at zoom world units per pixel on the display
    // rectangle; the camera's view, without the camera.
    void setToView(double centreX, double centreY, double zoom, int displayLeft, int displayTop,
                   int displayWidth, int displayHeight);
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

    // Opacity of what is drawn through the map (1 unless set).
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
