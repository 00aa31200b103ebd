/*
 * Builds, multiplies and applies column-major 4x4 matrices, where the element at a row and column
 * sits at m[column * 4 + row].
 */
#include "Matrix4.h"

#include <cmath>

namespace eng {

Matrix4 Matrix4::identity() {
    return scaling(1, 1, 1);
}

Matrix4 Matrix4::translation(float x, float y, float z) {
    Matrix4 result = identity();
    result.m[12] = x;
    result.m[13] = y;
    result.m[14] = z;
    return result;
}

Matrix4 Matrix4::scaling(float x, float y, float z) {
    Matrix4 result{};
    result.m[0] = x;
    result.m[5] = y;
    result.m[10] = z;
    // Keeps w at 1; with 0 here a product would lose the left matrix's translation.
    result.m[15] = 1;
    return result;
}

// Turns x towards y: a quarter turn takes (1, 0) to about (0, 1).
Matrix4 Matrix4::rotationZ(float radians) {
    Matrix4 result = identity();
    float c = std::cos(radians);
    float s = std::sin(radians);
    result.m[0] = c;
    result.m[1] = s;
    result.m[4] = -s;
    result.m[5] = c;
    return result;
}

// Order matters: translation(10, 0, 0) * scaling(2, 2, 2) takes x = 1 to 12, the reverse product
// to 22.
Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 result{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += m[k * 4 + row] * other.m[column * 4 + k];
            }
            result.m[column * 4 + row] = sum;
        }
    }
    return result;
}

void Matrix4::transformPoint(float& x, float& y, float& z) const {
    // Copies first, since each output needs all three old coordinates.
    float px = x, py = y, pz = z;
    x = m[0] * px + m[4] * py + m[8] * pz + m[12];
    y = m[1] * px + m[5] * py + m[9] * pz + m[13];
    z = m[2] * px + m[6] * py + m[10] * pz + m[14];
}

// Exact comparison without tolerance; a NaN element makes a matrix unequal even to itself.
bool Matrix4::operator==(const Matrix4& other) const {
    for (int i = 0; i < 16; ++i) {
        if (m[i] != other.m[i]) {
            return false;
        }
    }
    return true;
}

} // namespace eng
