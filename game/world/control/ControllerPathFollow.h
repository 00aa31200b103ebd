#pragma once

#include "EntityController.h"

class Path;

// Moves its entity along a path at constant speed, placing it exactly on the path; without loop it
// hands over to the other controllers once it reaches the end.
class ControllerPathFollow : public EntityController {
public:
    // The path is kept, not owned: it belongs to the emitter's controller description.
    ControllerPathFollow(Path* path, ZGUI::Window* window, EntityEngine* engine);
    ~ControllerPathFollow() override;

    // The effective priority while the path position is below 1, else 0; always 0 on a path
    // without length.
    double getPriority() override;
    void doControl() override;

    Path* getPath() const { return path; }
    void setLoop(bool loop) { this->loop = loop; }
    // World units per second along the path.
    void setSpeed(double speed) { this->speed = speed; }
    // Sets both the initial and the current path position.
    void setInitPathPos(double pos);
    double getPathPos() const { return pathPos; }

private:
    Path* path;
    double pathPos = 0;
    double initPathPos = 0;
    bool loop = true;
    double speed = 0;
};
