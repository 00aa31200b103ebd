#pragma once

#include "Graphic.h"
#include "Listener.h"

#include <memory>
#include <string>

namespace ZGUI {
class ImageMap;
class Label;
class Transition;
} // namespace ZGUI
class Entity;
class GameWindow;

// The small panel in a bottom corner of the play screen (window "eatendisplay") that slides in
// whenever the goo has eaten something, shows the entity's picture slowly turning and its kind's
// display name, and slides out 4 s after the last meal. It keeps to the corner away from the
// virtual joystick. Owns its name area and labels; the play screen (not owned) owns the panel.
class EatenDisplay : public ZGUI::Graphic, public ZGUI::Listener {
public:
    explicit EatenDisplay(GameWindow* gameWindow);
    ~EatenDisplay() override;

    // Shows a newly eaten entity: its picture, colours and name; slides in when hidden or
    // sliding out, else only restarts the 4 s.
    void setEatenEntity(Entity* entity);
    // A new slide-in transition (the caller owns it).
    ZGUI::Transition* makeInTransition();
    void slideIn();
    void slideOut();

    void updateSelf() override;
    void draw() override;
    void transitionFinished(bool) override {}

    // The largest side of the picture on the panel, in pixels.
    static constexpr int MAX_DISP_SIZE = 50;
    // A name wider than this goes over two lines.
    static constexpr int kMaxLineWidth = 150;

    ZGUI::Label* getSingleLine() const { return singleLine.get(); }
    ZGUI::Label* getFirstLine() const { return firstLine.get(); }
    ZGUI::Label* getSecondLine() const { return secondLine.get(); }
    double getRotation() const { return rotation; }
    double getTimeShown() const { return timeShown; }

    // Keeps to the bottom corner away from the virtual joystick (its outline centre x given while
    // it is in use), with a band of 50 pixels each side of the middle against flipping to and fro;
    // without the joystick the panel goes back to the bottom left. Each frame's update calls it.
    void chooseCorner(bool joystickInUse, double joystickCentreX);

private:
    // Puts a name on the labels: one line, or split at its first space when too wide; a single
    // word too wide is tightened, then cut short with an ellipsis.
    void showName(const std::string& name);
    void setLineTexts(const std::string& single, const std::string& first, const std::string& second);
    // One of the display names of the kind "wexlo", at random.
    static std::string wexloName();

    std::unique_ptr<ZGUI::Window> nameArea;
    std::unique_ptr<ZGUI::Label> singleLine;
    std::unique_ptr<ZGUI::Label> firstLine;
    std::unique_ptr<ZGUI::Label> secondLine;
    GameWindow* gameWindow;
    ZGUI::ImageMap* imageMap = nullptr;
    int cell = -1;
    bool flipX = false;
    bool flipY = false;
    float blitColour[4] = {1, 1, 1, 1};
    float effectColour[4] = {1, 1, 1, 1};
    double rotation = 0;
    float labelColour[4] = {0, 0, 0, 1};
    double timeShown = 0;
};
