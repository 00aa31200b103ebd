#pragma once

#include "EntityController.h"

#include "Vector2d.h"

#include <limits>

// Once its entity has grown past the leave size or lived past the leave time, heads it radially
// out of the level for good.
class ControllerLeaveLevel : public EntityController {
public:
    ControllerLeaveLevel(ZGUI::Window* window, EntityEngine* engine);
    ~ControllerLeaveLevel() override;

    void updateSelf() override;
    // The effective priority while leaving, else 0.
    double getPriority() override;
    void doControl() override;

    void setSpeed(double speed) { this->speed = speed; }
    // An actual area; leaving starts above it.
    void setLeaveSize(double size) { leaveSize = size; }
    // Seconds of life; leaving starts after them.
    void setLeaveTime(double time) { leaveTime = time; }
    bool isLeaving() const { return leaving; }
    ZGUI::Vector2d getLeaveDirection() const { return leaveDirection; }

private:
    ZGUI::Vector2d leaveDirection;
    bool leaving = false;
    double speed = 0;
    double leaveSize = std::numeric_limits<double>::max();
    double leaveTime = std::numeric_limits<double>::max();
};
