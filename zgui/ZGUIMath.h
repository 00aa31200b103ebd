#pragma once

// Rounding, clamping and degree trigonometry of the toolkit.

namespace ZGUI {

// Pi with eleven decimals, as the goo's spin speed expects.
constexpr double D_PI = 3.14159265359;

// Nearest int, halves up: floor(x + 0.5). NaN gives 0; values beyond int's range give its limit.
int roundToIntF(float x);
int roundToInt(double x);
// The smallest int not below x (ceiling); same limits.
int roundUpToInt(double x);
// The largest int not above x (floor); same limits.
int roundDownToInt(double x);
// Nearest int as roundToInt; on a half-scale device (halfScale true) floored to an even number.
int roundToEvenInt(double x, bool halfScale);

double absoluteValue(double x);
void flipBool(bool& value);
double minimum(double a, double b);
int maximum(int a, int b);
double maximum(double a, double b);
// True when a and b differ by at most 0.0001.
bool floatEqual(float a, float b);

// Clamp value in place to [lo, hi]; lo is applied first, so hi wins when hi < lo.
void boundDouble(double& value, double lo, double hi);
void boundInt(int& value, int lo, int hi);
void boundFloat(float& value, float lo, float hi);
// Below lo gives min(lo, hi), above hi gives hi.
void boundLong(long& value, long lo, long hi);

// Trigonometry in degrees.
double cosDeg(double degrees);
double sinDeg(double degrees);
// atan2 in degrees, -180..180.
double atan2Deg(double y, double x);

} // namespace ZGUI
