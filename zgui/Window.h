#pragma once

#include "Vector2d.h"

#include <list>
#include <string>
#include <vector>

namespace ZGUI {

class DEvent;
class Font;
class Transition;

// The base of every screen, dialog and widget: geometry relative to the parent
// in pixels and in fractions of the parent, alignment, a world ("sprite")
// frame, opacity, a name, visibility and activity, an owned transition and a
// list of children whose front is the top-most. A window owns its transition
// and nothing else: it never deletes its children.
class Window {
public:
    enum Align { ALIGN_LEFT = 0, ALIGN_RIGHT = 1, ALIGN_TOP = 2, ALIGN_BOTTOM = 3, ALIGN_CENTER = 4 };
    enum ContainKind { CONTAIN_RECT = 0, CONTAIN_CIRCLE = 1, CONTAIN_CUSTOM_RECT = 2 };

    Window();
    virtual ~Window(); // deletes the transition
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Conversions between the parent's fractions and pixels.
    virtual int virtToPixX(double v);
    virtual int virtToPixY(double v);
    virtual int virtToPixWidth(double v);
    virtual int virtToPixHeight(double v);
    virtual double pixToVirtX(int p);
    virtual double pixToVirtY(int p);
    virtual double pixToVirtWidth(int p);
    virtual double pixToVirtHeight(int p);
    // The same in fractions of the window itself.
    virtual int curVirtToPixX(double v);
    virtual int curVirtToPixY(double v);
    virtual int curVirtToPixWidth(double v);
    virtual int curVirtToPixHeight(double v);
    virtual double curPixToVirtX(int p);
    virtual double curPixToVirtY(int p);
    virtual double curPixToVirtWidth(int p);
    virtual double curPixToVirtHeight(int p);
    // Parent pixels to own pixels and back.
    virtual int pixParToCurX(int p);
    virtual int pixParToCurY(int p);
    virtual int pixCurToParX(int p);
    virtual int pixCurToParY(int p);
    // Parent-relative pixels to screen pixels.
    virtual int relToAbsX(int p);
    virtual int relToAbsY(int p);
    virtual int getAbsPixPosX();
    virtual int getAbsPixPosY();
    // Screen pixel of the origin of this window's children.
    virtual int getChildsParentAbsX();
    virtual int getChildsParentAbsY();

    virtual void setVirtPos(double x, double y);
    virtual void setPixPosX(int x);
    virtual void setPixPosY(int y);
    virtual void setParent(Window* parent);
    // Puts the child in front of every child that is not always-on-top.
    virtual void addToTop(Window* child);
    virtual void setFillOutside(bool on);
    // Called once a transition of this window is done; `isIn` is its sense.
    virtual void transitionFinished(bool isIn);
    virtual void moveChildToTop(Window* child);
    virtual void updateSelf();
    virtual void updateChildren();

    // Hit tests in parent coordinates (fractions or pixels).
    virtual bool contains(double x, double y);
    virtual bool contains(int x, int y);
    // True while the window or its parent is in a transition, or it is hidden.
    virtual bool dontCheckContains();
    virtual bool someChildContains(int x, int y);
    virtual bool someChildIsActive();
    virtual void setContainCircle(int x, int y, int r);
    virtual void setContainRect(int x1, int y1, int x2, int y2);

    virtual void setParentPixPos(int x, int y);
    virtual void setParentPixSize(int width, int height);
    virtual void setVirtSize(double width, double height);
    virtual void setVirtWidth(double v);
    virtual void setVirtHeight(double v);
    virtual void setPixSize(int width, int height);
    virtual void setPixWidth(int p);
    virtual void setPixHeight(int p);
    virtual void setVirtAlPos(double x, double y);
    virtual void setVirtAlPosX(double v);
    virtual void setVirtAlPosY(double v);
    virtual void setPixAlPos(int x, int y);
    virtual void setPixAlPosX(int p);
    virtual void setPixAlPosY(int p);
    // Centres the window on the screen along one axis (as an aligned offset).
    virtual void setCenterX();
    virtual void setCenterY();
    virtual int getPixPosX();
    virtual int getPixPosY();
    virtual int getPixWidth();
    virtual int getPixHeight();
    virtual int getParentPixPosX();
    virtual int getParentPixPosY();
    virtual int getParentPixWidth();
    virtual int getParentPixHeight();
    virtual double getVirtPosX();
    virtual double getVirtPosY();
    virtual double getVirtWidth();
    virtual double getVirtHeight();
    // Screen edges of the window.
    virtual int getLeft();
    virtual int getRight();
    virtual int getTop();
    virtual int getBottom();

    // The world frame shown by the window and the mapping between it and the screen.
    virtual void setSpriteLeft(double v);
    virtual void setSpriteRight(double v);
    virtual void setSpriteTop(double v);
    virtual void setSpriteBottom(double v);
    virtual double getSpriteLeft();
    virtual double getSpriteRight();
    virtual double getSpriteTop();
    virtual double getSpriteBottom();
    virtual double spriteToScreenX(double x);
    virtual double spriteToScreenY(double y);
    virtual double spriteToScreenWidth(double w);
    virtual double spriteToScreenHeight(double h);
    virtual double screenToSpriteX(double x);
    virtual double screenToSpriteY(double y);
    virtual double screenToSpriteDist(double d);
    // The window manager's pointer in world units.
    virtual Vector2d getMouseSpritePos();

    // Opacities are clamped to 0..1.
    virtual void setOpacitySelf(double x);
    virtual double getOpacitySelf();
    virtual void setOpacity(double x);
    virtual double getOpacity();
    virtual void startTooltipTimer();
    virtual void resetTooltipTimer();
    virtual void updateTooltip();
    virtual void drawTooltip();
    virtual void setTooltip(bool on, const std::string& text);
    // The font (not owned); none until the font set has one.
    virtual Font* getFont();
    virtual void setFont(Font* font);
    virtual void setFont(int number);
    virtual void setUseVirtCoordPos(bool x, bool y);
    virtual void setUseVirtCoordDim(bool width, bool height);
    virtual void setAlign(int h, int v);
    virtual int getHalign();
    virtual int getValign();
    virtual void setMouseMoveToTop(bool on);

    // Adds a child (not owned) and becomes its parent.
    virtual void addWindow(Window* child);
    // Removes every entry of the child and clears its parent.
    virtual void removeWindow(Window* child);
    // Queues a bring-to-front, carried out at the end of this window's update.
    virtual void moveChildToTopMes(Window* child);
    virtual void moveChildToTopMes(const std::string& name);
    virtual void processChildToTopMes();
    // Takes ownership of the transition (the previous one is deleted); none clears it.
    virtual void setTransition(Transition* transition);
    virtual Transition* getTransition();
    virtual void drawBetweenWindowAndTransition();
    virtual void update();
    virtual void draw();

    // Pointer messages: coordinates in the parent's pixels; b is 1 while held.
    virtual void messageMouseMove(int x, int y, int b, bool moved);
    virtual void messageMouseDrag(int x, int y, int b, bool moved);
    virtual void messageMouseEnter(int x, int y, int b);
    virtual void messageMouseExit(int x, int y, int b);
    virtual void messageMousePressed(int x, int y, int b);
    virtual void messageMouseReleased(int x, int y, int b);
    virtual void messageMouseReleasedOut(int x, int y, int b);
    // Hands a release (own coordinates) to the children.
    virtual void releaseIterate(int x, int y, int b);
    virtual void messageMouseDrop(int x, int y, int b);
    virtual void messageActivate();
    virtual void messageDeactivate();
    virtual void messageBecomeVisible();
    virtual void messageBecomeInvisible();
    // Other events: passed to active, visible children without a transition.
    virtual void messageCallback(DEvent& event);
    virtual bool getMouseIgnoreChildren();
    virtual bool isMouseDownIn();

    virtual void setActive(bool flag);
    virtual bool isActive();
    virtual void setVisible(bool flag);
    virtual bool isVisible();
    virtual void setAlwaysOnTop(bool flag);
    virtual bool isAlwaysOnTop();
    virtual void setAlwaysActive(bool flag);
    virtual bool isAlwaysActive();
    virtual void setName(const std::string& name);
    virtual std::string getName();
    // The front-most child of that name, or none.
    virtual Window* getChild(const std::string& name);
    // Sets the child's visibility; false when there is no such child.
    virtual bool setChildVisible(const std::string& name, bool flag);
    virtual void calcAlignCoord();
    virtual void calcOpacity();
    virtual void calcMessage();

    // Read-only views for the toolkit and tests.
    Window* getParent() const { return parent; }
    const std::list<Window*>& getChildren() const { return children; }
    bool isMouseIn() const { return mouseIn; }
    double getMouseDownTime() const { return mouseDownTime; }
    bool isTooltipShowing() const { return tooltipShowing; }
    const std::string& getTooltipText() const { return tooltipText; }

protected:
    // The first child, front to back, under the parent-pixel point; none when none is.
    Window* childUnder(int x, int y);

    Window* parent = nullptr;
    Transition* transition = nullptr;
    std::string name;
    int parentAbsX = 0, parentAbsY = 0;
    int parentPixWidth = 100, parentPixHeight = 100;
    bool useVirtPosX = false, useVirtPosY = false, useVirtWidth = false, useVirtHeight = false;
    int halign = ALIGN_LEFT, valign = ALIGN_TOP;
    bool mouseMoveToTop = false;
    bool naturalSize = true;
    bool fillOutside = false;
    double virtPosX = 0, virtPosY = 0;
    double virtWidth = 1, virtHeight = 1;
    int pixPosX = 0, pixPosY = 0;
    int pixWidth = 100, pixHeight = 100;
    double virtAlPosX = 0, virtAlPosY = 0;
    int pixAlPosX = 0, pixAlPosY = 0;
    double spriteLeft, spriteRight, spriteTop, spriteBottom;
    double parentOpacity = 1;
    double opacitySelf = 1;
    double opacity = 1;
    bool tooltipOn = false, tooltipShowing = false, tooltipTiming = false;
    double tooltipTime = 0;
    double tooltipPosX = 0, tooltipPosY = 0;
    std::string tooltipText = "None";
    Font* font;
    int containKind = CONTAIN_RECT;
    int containCircleX = 0, containCircleY = 0, containCircleR = 0;
    int containRectX1 = 0, containRectY1 = 0, containRectX2 = 0, containRectY2 = 0;
    double mouseVirtX = 0, mouseVirtY = 0;
    bool mouseIn = false;
    bool mouseDownIn = false;
    bool active = false;
    bool activeAtFrameStart = false;
    bool visible = true;
    bool visibleAtFrameStart = true;
    double mouseDownTime = 0;
    bool alwaysOnTop = false, alwaysActive = false;
    std::list<Window*> children;   // front = top-most; not owned
    std::list<Window*> toTopQueue; // pending bring-to-front requests

    // Calls visit(child) for each child, top-most first or bottom-most first. The walk goes over a
    // snapshot of the list taken as it starts, so a child's call may add or remove windows: one
    // added is not visited, one removed is still visited (its owner deletes it after the walk). The
    // snapshot lives in a buffer of this window kept from walk to walk, one per nesting depth, so a
    // warm walk allocates nothing.
    template <class Visit> void walkChildren(bool topFirst, Visit visit);

private:
    std::vector<std::vector<Window*>> walkBuffers_; // one per depth of walks in progress
    size_t walkDepth_ = 0;

    // The pointer (own pixels) is now over `under`, or over no child: that one
    // is told it entered, when it had not been, and every other child under the
    // pointer before that it left.
    void pointerOver(Window* under, int x, int y, int b);
    // When the window keeps the pointer from its children, lets go of every
    // pressed child and returns true.
    bool releaseIfIgnoringChildren(int b);
    // A release or release outside: the press ends and the children are told.
    void endPress(int x, int y, int b);
};

template <class Visit> void Window::walkChildren(bool topFirst, Visit visit) {
    if (walkBuffers_.size() <= walkDepth_) {
        walkBuffers_.resize(walkDepth_ + 1);
    }
    std::vector<Window*>& snapshot = walkBuffers_[walkDepth_];
    if (topFirst) {
        snapshot.assign(children.begin(), children.end());
    } else {
        snapshot.assign(children.rbegin(), children.rend());
    }
    ++walkDepth_;
    // By index: a deeper walk may grow walkBuffers_ and move the vectors, not their elements' copies.
    const size_t depth = walkDepth_ - 1;
    for (size_t i = 0; i < walkBuffers_[depth].size(); ++i) {
        visit(walkBuffers_[depth][i]);
    }
    --walkDepth_;
}

} // namespace ZGUI
