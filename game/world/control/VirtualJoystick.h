#pragma once

#include <memory>

namespace ZGUI {
class DEvent;
class ImageMap;
} // namespace ZGUI

// The on-screen thumb stick of the virtual-joystick control method: a round outline and a knob
// (the nub) inside it. Fixed, it sits in a bottom corner; floating, it jumps to where the thumb
// lands, follows a thumb pulled past its rim and hides when idle. Positions and sizes are render
// pixels (origin top left, y down); the deflection is read through getJoystickPosX/Y in -1..1.
class VirtualJoystick {
public:
    // Loads both pictures for the device class and sizes the stick from the options; the
    // position stays (0, 0) until reset places it.
    VirtualJoystick();
    virtual ~VirtualJoystick();
    VirtualJoystick(const VirtualJoystick&) = delete;
    VirtualJoystick& operator=(const VirtualJoystick&) = delete;

    // Touch events (type 15) place the stick and the nub; other events do nothing.
    virtual void touchEvent(ZGUI::DEvent& event);
    // Fixed mode replaces the point by the corner; the centre is kept inside the screen margins.
    virtual void setOutlineCenter(double x, double y);
    // The nub goes to the point, kept within the outline's travel.
    virtual void setNubCenter(double x, double y);
    virtual void setOutlineDiameter(double diameter);
    // The diameter the joystick-size option asks for on this device class.
    virtual void updateJoystickSize();
    virtual double getOutlineCenterX() const { return outlineCenterX; }
    virtual double getOutlineCenterY() const { return outlineCenterY; }
    // Deflection, right and down positive; 0 when the outline leaves the nub no travel.
    virtual double getJoystickPosX() const;
    virtual double getJoystickPosY() const;
    // Untouched, at its bottom-left home (its corner in fixed mode), the nub centred.
    virtual void reset();
    // The frame update while play is paused: resized, released, hidden if floating.
    virtual void updatePaused();
    virtual void update();
    virtual void draw();

    // Distances of the fixed stick from the screen edges, in render pixels.
    int getStandardEdgeDistLeft() const;
    int getStandardEdgeDistRight() const;
    int getStandardEdgeDistLeftRightPreSafeInset() const;
    int getStandardEdgeDistBottom() const;

    // State for the drawing and the tests.
    bool isTouching() const { return touching; }
    double getNubCenterX() const { return nubCenterX; }
    double getNubCenterY() const { return nubCenterY; }
    double getOutlineWidth() const { return outlineWidth; }
    double getNubWidth() const { return nubWidth; }
    double getIdleTime() const { return idleTime; }
    // False while a floating stick hides (idle for half a second after use).
    bool isShown() const;

private:
    // How far the nub centre may move from the outline centre along one axis's size pair.
    static double travel(double outlineSize, double nubSize);
    // The picture of that name in the device folder, loaded with one full-picture cell.
    static std::unique_ptr<ZGUI::ImageMap> loadDevicePicture(const char* name);
    static void drawCentred(ZGUI::ImageMap* picture, double cx, double cy, double w, double h);

    double outlineCenterX = 0;
    double outlineCenterY = 0;
    double nubCenterX = 0;
    double nubCenterY = 0;
    double nubWidth = 0;
    double nubHeight = 0;
    double outlineWidth = 0;
    double outlineHeight = 0;
    bool touching = false;
    double touchPosX = 0;
    double touchPosY = 0;
    double idleTime = 0;
    bool touched = false;
    bool onLeft = true;
    int sideEdgeDist = 0;
    int bottomEdgeDist = 0;
    std::unique_ptr<ZGUI::ImageMap> outlineImage;
    std::unique_ptr<ZGUI::ImageMap> nubImage;
};
