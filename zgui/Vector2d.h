#pragma once

namespace ZGUI {

// A 2D vector of doubles. Angles are degrees; screen y grows downward, so the direction t
// points along (cos t, -sin t) and 90 is up.
class Vector2d {
public:
    Vector2d() = default;
    Vector2d(double x, double y) : x_(x), y_(y) {}

    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    double getX() const { return x_; }
    double getY() const { return y_; }

    // Length.
    double getR() const;
    // Direction in degrees, atan2(-y, x), in -180..180; 0 for the zero vector.
    double getTheta() const;
    // Sets the length, keeping the direction (the zero vector points along 0 degrees).
    void setR(double r);
    // Sets the direction, keeping the length.
    void setTheta(double theta);
    // x = r cos theta, y = -r sin theta.
    void setPolar(double r, double theta);
    // Turns the vector by the given degrees (its angle grows by that much).
    void rotatePoint(double degrees);
    // Clamps the length to [lo, hi] (lo applied first), keeping the direction.
    void boundR(double lo, double hi);
    // Scales to length 1; the zero vector when the length is at most 0.0001.
    void normalize();

    Vector2d operator+(const Vector2d& other) const { return {x_ + other.x_, y_ + other.y_}; }
    Vector2d operator-(const Vector2d& other) const { return {x_ - other.x_, y_ - other.y_}; }
    Vector2d operator*(double factor) const { return {x_ * factor, y_ * factor}; }
    Vector2d operator/(double divisor) const { return {x_ / divisor, y_ / divisor}; }
    Vector2d& operator+=(const Vector2d& other);
    Vector2d& operator-=(const Vector2d& other);
    Vector2d& operator*=(double factor);
    Vector2d& operator/=(double divisor);

private:
    double x_ = 0;
    double y_ = 0;
};

} // namespace ZGUI
