#pragma once

#include "Window.h"

#include <vector>

namespace ZGUI {

// A container whose children (the content) are dragged about by touch. A press that moves more than
// kDragThreshold pixels becomes a drag: the content follows the finger and the children let go of
// the press. Past its ends the content follows at half speed and springs back when released; a
// release with speed lets it glide on and slow down. With snap points (horizontal content offsets)
// a release glides to the snap point nearest to where it would have come to rest instead.
// Optionally it clips its children to itself and shows where the visible part lies.
class TouchScrollArea : public Window {
public:
    static constexpr int kDragThreshold = 30;

    TouchScrollArea();

    // The content's size in pixels; axes with content no larger than the area do not scroll.
    void setContentSize(int w, int h);
    int getContentWidth() const { return contentWidth; }
    int getContentHeight() const { return contentHeight; }
    // Offset of the visible part within the content, in pixels (0 at the top left).
    int getContentX() const;
    int getContentY() const;
    // Jumps to an offset (clamped to the content) and stops any motion.
    void setContentPosXImmediate(int x);
    void setContentPosYImmediate(int y);

    // Shows bars of `size` pixels at the bottom and right edges, at `alpha`, telling where the
    // visible part lies in the content.
    void setHasScrollingIndicators(bool on, float alpha, float size);
    // Clips the children to the area while they draw.
    void setClipping(bool on) { clipping = on; }

    void clearSnapPoints();
    // Adds a snap point at a horizontal content offset.
    void addSnapPoint(int x);
    int getNumSnapPoints() const { return int(snapPoints.size()); }
    // Jumps to snap point i at once; nothing for an index outside the points.
    void setSnapPointImmediate(int i);
    // Glides to snap point i (clamped to the points); nothing without points.
    void setForceSnapPoint(int i);
    // The snap point glided to, else the last one reached; -1 when none.
    int getCurrentSnapPoint() const;
    // True when the visible part reaches the content's right end.
    bool isAtFarRight();
    bool isDragging() const { return dragging; }
    // True when nothing holds or moves the content: no press, no glide, no snap, inside its ends.
    bool isAtRest();

    int getChildsParentAbsX() override;
    int getChildsParentAbsY() override;
    int pixParToCurX(int p) override;
    int pixParToCurY(int p) override;
    int pixCurToParX(int p) override;
    int pixCurToParY(int p) override;
    // True while the content is dragged: the children then get no pointer messages.
    bool getMouseIgnoreChildren() override;
    void messageMousePressed(int x, int y, int b) override;
    void messageMouseDrag(int x, int y, int b, bool moved) override;
    void messageMouseReleased(int x, int y, int b) override;
    void messageMouseReleasedOut(int x, int y, int b) override;
    void updateSelf() override;
    void draw() override;

private:
    // One axis of the content's motion.
    struct Axis {
        double pos = 0;
        double velocity = 0; // pixels per second
        // Moves by d, at half speed where it leaves or stays out of 0..max.
        void dragBy(double d, double max);
        // A free frame: glides and slows down, or springs back inside 0..max.
        void glide(double dt, double max);
    };

    double maxX();
    double maxY();
    void release();
    void drawIndicators();

    int contentWidth = 0, contentHeight = 0;
    Axis axisX, axisY;
    bool pressed = false;
    bool dragging = false;
    int startX = 0, startY = 0;
    int lastX = 0, lastY = 0;
    bool indicators = false;
    float indicatorAlpha = 1;
    float indicatorSize = 10;
    bool clipping = false;
    std::vector<int> snapPoints;
    int currentSnapPoint = -1;
    int forcedSnapPoint = -1;
};

} // namespace ZGUI
