#include "ZGUIMath.h"

#include <climits>
#include <cmath>

namespace ZGUI {

namespace {

constexpr double kRadiansPerDegree = M_PI / 180.0;

// A whole-valued double as an int; converting NaN or an out-of-range value is undefined, so clamp.
int clampToInt(double whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole <= double(INT_MIN)) {
        return INT_MIN;
    }
    if (whole >= double(INT_MAX)) {
        return INT_MAX;
    }
    return int(whole);
}

template <class T> void boundLowFirst(T& value, T lo, T hi) {
    if (value < lo) {
        value = lo;
    }
    if (value > hi) {
        value = hi;
    }
}

} // namespace

int roundToIntF(float x) {
    return clampToInt(std::floor(double(x) + 0.5));
}

int roundToInt(double x) {
    return clampToInt(std::floor(x + 0.5));
}

int roundUpToInt(double x) {
    return clampToInt(std::ceil(x));
}

int roundDownToInt(double x) {
    return clampToInt(std::floor(x));
}

int roundToEvenInt(double x, bool halfScale) {
    int rounded = roundToInt(x);
    if (halfScale && rounded % 2 != 0) {
        // Floor to even: -3 goes to -4, 3 to 2 (INT_MIN is even, so this never overflows).
        rounded -= 1;
    }
    return rounded;
}

double absoluteValue(double x) {
    return std::fabs(x);
}

void flipBool(bool& value) {
    value = !value;
}

double minimum(double a, double b) {
    return a < b ? a : b;
}

int maximum(int a, int b) {
    return a > b ? a : b;
}

double maximum(double a, double b) {
    return a > b ? a : b;
}

bool floatEqual(float a, float b) {
    return std::fabs(double(a) - double(b)) <= 0.0001;
}

void boundDouble(double& value, double lo, double hi) {
    boundLowFirst(value, lo, hi);
}

void boundInt(int& value, int lo, int hi) {
    boundLowFirst(value, lo, hi);
}

void boundFloat(float& value, float lo, float hi) {
    boundLowFirst(value, lo, hi);
}

void boundLong(long& value, long lo, long hi) {
    if (value < lo) {
        value = lo < hi ? lo : hi;
    } else if (value > hi) {
        value = hi;
    }
}

double cosDeg(double degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}

double sinDeg(double degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}

double atan2Deg(double y, double x) {
    return std::atan2(y, x) / kRadiansPerDegree;
}

} // namespace ZGUI
