#pragma once

// A 3-component float vector of the platform layer's 3D maths.
class KVector3 {
public:
    KVector3() = default;
    KVector3(float x, float y, float z) : x(x), y(y), z(z) {}

    float length() const;
    // Divides by the length when it is above 0; returns the vector.
    KVector3& normalize();
    float dot(const KVector3& other) const { return x * other.x + y * other.y + z * other.z; }
    KVector3 cross(const KVector3& other) const;
    KVector3 operator-(const KVector3& other) const { return {x - other.x, y - other.y, z - other.z}; }

    // The cross product (a - b) x (c - b), not normalised.
    static KVector3 normal(const KVector3& a, const KVector3& b, const KVector3& c);

    float x = 0;
    float y = 0;
    float z = 0;
};
