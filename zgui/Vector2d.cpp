/*
 * Converts between x/y and length/angle form, storing just x and y. Length and angle are computed
 * on demand, and their setters go through setPolar().
 */
#include "Vector2d.h"

#include "ZGUIMath.h"

#include <cmath>

namespace ZGUI {

double Vector2d::getR() const {
    return std::hypot(x_, y_);
}

double Vector2d::getTheta() const {
    return atan2Deg(-y_, x_);
}

void Vector2d::setR(double r) {
    // The angle is read before setPolar() overwrites the coordinates it comes from.
    setPolar(r, getTheta());
}

void Vector2d::setTheta(double theta) {
    setPolar(getR(), theta);
}

void Vector2d::setPolar(double r, double theta) {
    x_ = r * cosDeg(theta);
    y_ = -r * sinDeg(theta);
}

void Vector2d::rotatePoint(double degrees) {
    setTheta(getTheta() + degrees);
}

void Vector2d::boundR(double lo, double hi) {
    double r = getR();
    double bounded = r;
    boundDouble(bounded, lo, hi);
    // A length already in range skips the trip through the angle and its rounding.
    if (bounded != r) {
        setR(bounded);
    }
}

void Vector2d::normalize() {
    double r = getR();
    // Dividing by a length this close to zero would blow up rounding noise into a direction.
    if (r <= 0.0001) {
        x_ = 0;
        y_ = 0;
    } else {
        x_ /= r;
        y_ /= r;
    }
}

Vector2d& Vector2d::operator+=(const Vector2d& other) {
    x_ += other.x_;
    y_ += other.y_;
    return *this;
}

Vector2d& Vector2d::operator-=(const Vector2d& other) {
    x_ -= other.x_;
    y_ -= other.y_;
    return *this;
}

Vector2d& Vector2d::operator*=(double factor) {
    x_ *= factor;
    y_ *= factor;
    return *this;
}

Vector2d& Vector2d::operator/=(double divisor) {
    x_ /= divisor;
    y_ /= divisor;
    return *this;
}

} // namespace ZGUI
