#pragma once

// Angle helpers of the toolkit; angles are degrees.

namespace ZGUI {

// a - b brought into -180..180 by one step of 360 either way (a difference of 720 gives 360).
double angleDifference(double a, double b);
// |x| when s > 0, else -|x|.
double changeToSignOf(double x, double s);
// True when angle lies less than halfWidth degrees from centre.
bool angleIsBetweenAngles(double angle, double centre, double halfWidth);
// Wraps an angle in place into (-180, 180].
void setNeg180To180(double& angle);

} // namespace ZGUI
