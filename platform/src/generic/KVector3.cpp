/*
 * Computes vector lengths, directions and normals; normalize() builds on length(), and normal() on
 * cross().
 */
#include "KVector3.h"

#include <cmath>

float KVector3::length() const {
    return std::sqrt(x * x + y * y + z * z);
}

KVector3& KVector3::normalize() {
    float l = length();
    if (l > 0) {
        x /= l;
        y /= l;
        z /= l;
    }
    return *this;
}

KVector3 KVector3::cross(const KVector3& other) const {
    return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
}

KVector3 KVector3::normal(const KVector3& a, const KVector3& b, const KVector3& c) {
    // With a = (1,0,0), b at the origin and c = (0,1,0) this gives (0,0,1); swapping a and c
    // negates it.
    return (a - b).cross(c - b);
}
