#pragma once

namespace eng {

// A 4x4 float matrix, column-major (m[12], m[13], m[14] hold the translation).
struct Matrix4 {
    float m[16];

    static Matrix4 identity();
    static Matrix4 translation(float x, float y, float z);
    static Matrix4 scaling(float x, float y, float z);
    static Matrix4 rotationZ(float radians);

    // this * other: other is applied to a point first.
    Matrix4 operator*(const Matrix4& other) const;

    // Transforms the point (x, y, z, 1) in place.
    void transformPoint(float& x, float& y, float& z) const;

    bool operator==(const Matrix4& other) const;
};

} // namespace eng
