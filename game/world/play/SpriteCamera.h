#pragma once

#include "Vector2d.h"

// The play screen's camera: a world position and velocity, and a zoom in world units per screen
// pixel that eases towards a desired zoom. Each frame's update keeps the view inside the level
// (widened by the safe-area insets) and a given box (the goo's) in view.
class SpriteCamera {
public:
    void setPos(const ZGUI::Vector2d& pos) { this->pos = pos; }
    ZGUI::Vector2d getPos() const { return pos; }
    void setVel(const ZGUI::Vector2d& vel) { this->vel = vel; }
    ZGUI::Vector2d getVel() const { return vel; }
    void setZoom(double zoom) { this->zoom = zoom; }
    double getZoom() const { return zoom; }
    void setZoomVel(double zoomVel) { this->zoomVel = zoomVel; }
    double getZoomVel() const { return zoomVel; }
    void setDesiredZoom(double zoom) { desiredZoom = zoom; }
    double getDesiredZoom() const { return desiredZoom; }
    // The current zoom-out acceleration.
    void setZoomOutAccel(double accel) { zoomOutAccel = accel; }
    double getZoomOutAccel() const { return zoomOutAccel; }
    // Whether the last update drove the zoom down.
    bool getZoomingIn() const { return zoomingIn; }
    void setOpacity(double value) { opacity = value; }
    double getOpacity() const { return opacity; }
    void setIsLevelEditor(bool value) { isLevelEditor = value; }
    bool getIsLevelEditor() const { return isLevelEditor; }
    bool isPanning() const { return panning; }
    void stopCameraPan() { panning = false; }

    void moveCameraBy(double dx, double dy);
    // 0 and 1 select their acceleration pair; any other type keeps the current accelerations.
    void setZoomType(int type);
    // The zoom-out acceleration goes back to the current type's.
    void resetZoomOutAccel();

    // One frame of motion: edge damping of the velocity, the move, the zoom easing clamped to
    // the widened level, the box pulled into view (when keepBox) and the view kept in the level.
    void update(double levelLeft, double levelRight, double levelTop, double levelBottom, bool keepBox,
                double boxLeft, double boxRight, double boxTop, double boxBottom);

    // Records a pan destination; false (nothing changes) while a pan is recorded.
    bool panCameraTo(const ZGUI::Vector2d& dest, double speed, bool accelerate);
    // While panning, jumps to the destination (the pan stays recorded).
    void moveCameraToDest();

private:
    // The change of zoomVel for this frame, with the snap onto the desired zoom.
    void easeZoomVel(double dt);

    double zoomInAccel0 = 0.1;
    double zoomOutAccel0 = 0.1;
    double zoomInAccel1 = 0.3;
    double zoomOutAccel1 = 0.3;
    ZGUI::Vector2d pos;
    ZGUI::Vector2d vel;
    double zoom = 1;
    double zoomVel = 0;
    double desiredZoom = 1;
    double maxZoomVel = 2;
    double zoomOutAccel = 0.1;
    double zoomInAccel = 0.1;
    bool zoomingIn = false;
    int zoomType = 0;
    double opacity = 1;
    bool panning = false;
    ZGUI::Vector2d panDest;
    double panHeading = 0;
    double panSpeed = 10;
    bool panAccelerate = false;
    double panProgress = 0;
    bool isLevelEditor = false;
};
