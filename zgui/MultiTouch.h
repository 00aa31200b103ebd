#pragma once

namespace ZGUI {

// One tracked touch. Times are seconds of the frame timer's total time.
struct MultiTouch {
    long id = 0; // the touch event's id
    int startX = 0;
    int startY = 0;
    double startTime = 0;
    double lastUpdateTime = 0;
    double endTime = 0; // 0 while the touch is active
    int currentX = 0;
    int currentY = 0;
};

} // namespace ZGUI
