#pragma once

#include "Vector2d.h"

namespace ZGUI {
class Window;
}

// A panning camera for a toolkit window with a world rectangle: it moves, or pans towards a
// destination, and sets the window's world rectangle round its position every update. The
// window is kept, not owned, and must outlive the camera.
class Camera {
public:
    // The view size is the window's world rectangle; the camera starts at its centre.
    explicit Camera(ZGUI::Window* window);

    void moveCameraBy(double dx, double dy);
    void setCameraTo(double x, double y);
    ZGUI::Vector2d getPos() const { return pos; }
    void getCameraPos(double& x, double& y) const;

    // Starts a pan; false (nothing changes) while one is under way.
    bool panCameraTo(const ZGUI::Vector2d& dest, double speed, bool accelerate);
    // While panning, jumps to the destination (the pan stays under way).
    void moveCameraToDest();
    void stopCameraPan() { panning = false; }
    bool isPanning() const { return panning; }

    // This camera fades nothing: all zero.
    void getFadeColour(float& r, float& g, float& b, float& a) const;
    double getFadeOpacity() const { return 0; }
    void drawFadeColour() {}

    // One pan step (while panning), then the window's world rectangle round the drawn position.
    void update();

private:
    void stepPan(double dt);

    ZGUI::Vector2d pos;
    ZGUI::Vector2d drawnPos;
    ZGUI::Window* window;
    double viewWidth;
    double viewHeight;
    ZGUI::Vector2d panDest;
    double panHeading = 0;
    double panMaxSpeed = 1;
    bool panAccelerate = false;
    double panSpeed = 1;
    bool panning = false;
};
