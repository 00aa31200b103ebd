/*
 * Compares and wraps angles across the seam of the circle, so that 350 and 10 lie 20 apart.
 */
#include "ZGUIAngles.h"

#include <cmath>

namespace ZGUI {

double angleDifference(double a, double b) {
    double difference = a - b;
    if (difference > 180.0) {
        difference -= 360.0;
    } else if (difference < -180.0) {
        difference += 360.0;
    }
    return difference;
}

double changeToSignOf(double x, double s) {
    return s > 0 ? std::fabs(x) : -std::fabs(x);
}

bool angleIsBetweenAngles(double angle, double centre, double halfWidth) {
    return std::fabs(angleDifference(angle, centre)) < halfWidth;
}

void setNeg180To180(double& angle) {
    // fmod keeps the sign and leaves less than a full turn, so one step suffices: -540 gives -180,
    // then 180.
    angle = std::fmod(angle, 360.0);
    if (angle > 180.0) {
        angle -= 360.0;
    } else if (angle <= -180.0) {
        angle += 360.0;
    }
}

} // namespace ZGUI
