/*
 * Builds, multiplies and inverts 4 x 4 matrices and applies them to points. Points are row
 * vectors, so in a * b the effect of a comes first, and translations sit in row 3. The builders
 * start from clear() or identity() and then set the cells that differ, so the starting state is
 * part of their result. Inversion rests on the determinant and cofactor helpers, which work in
 * double to lose less precision than the float cells would.
 */
#include "KMatrix.h"

#include <cmath>

namespace {

// Determinant of the 3 x 3 minor of a that leaves out row skipRow and column skipColumn.
double minor3(const float a[4][4], int skipRow, int skipColumn) {
    double b[3][3];
    for (int r = 0, i = 0; r < 4; ++r) {
        if (r == skipRow) {
            continue;
        }
        for (int c = 0, j = 0; c < 4; ++c) {
            if (c != skipColumn) {
                // i and j advance just for kept rows and columns, which closes the gap left by the
                // skipped ones.
                b[i][j++] = a[r][c];
            }
        }
        ++i;
    }
    return b[0][0] * (b[1][1] * b[2][2] - b[1][2] * b[2][1]) -
           b[0][1] * (b[1][0] * b[2][2] - b[1][2] * b[2][0]) +
           b[0][2] * (b[1][0] * b[2][1] - b[1][1] * b[2][0]);
}

double cofactor(const float a[4][4], int row, int column) {
    double sign = (row + column) % 2 == 0 ? 1.0 : -1.0;
    return sign * minor3(a, row, column);
}

// Expands along row 0; the cofactors already carry the alternating sign.
double determinantOf(const float a[4][4]) {
    double sum = 0;
    for (int c = 0; c < 4; ++c) {
        sum += a[0][c] * cofactor(a, 0, c);
    }
    return sum;
}

} // namespace

KMatrix::KMatrix() {
    identity();
}

void KMatrix::clear() {
    for (auto& row : m) {
        for (float& value : row) {
            value = 0;
        }
    }
}

KMatrix& KMatrix::identity() {
    clear();
    for (int i = 0; i < 4; ++i) {
        m[i][i] = 1;
    }
    return *this;
}

KMatrix KMatrix::operator*(const KMatrix& other) const {
    // Summing into a separate matrix keeps the operands intact, so a = a * a works.
    KMatrix product;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += m[r][k] * other.m[k][c];
            }
            product.m[r][c] = sum;
        }
    }
    return product;
}

float KMatrix::determinant() const {
    return float(determinantOf(m));
}

KMatrix KMatrix::inverse() const {
    KMatrix result;
    const double det = determinantOf(m);
    // Any non-zero determinant inverts, negative ones (mirrors) included.
    if (det == 0 || !std::isfinite(det)) {
        return result;
    }
    // The adjugate is the transpose of the cofactor matrix.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // The swapped indexes do the transposing.
            result.m[c][r] = float(cofactor(m, r, c) / det);
        }
    }
    return result;
}

KMatrix& KMatrix::ortho(float width, float height, float zNear, float zFar) {
    clear();
    m[0][0] = 2 / width;
    m[1][1] = 2 / height;
    // Depth runs from 0 to 1: with zNear 1 and zFar 101, z = 101 gives 101 * 0.01 - 0.01 = 1, and
    // z = 1 gives 0. The two planes must differ, and width and height must not be 0.
    m[2][2] = 1 / (zFar - zNear);
    m[3][2] = zNear / (zNear - zFar);
    m[3][3] = 1;
    return *this;
}

KMatrix& KMatrix::perspective(float fovY, float aspect, float zNear, float zFar) {
    clear();
    const float s = 1 / std::tan(fovY / 2);
    m[0][0] = s / aspect;
    m[1][1] = s;
    m[2][2] = zFar / (zFar - zNear);
    // Copies z into w, so the division in transform() shrinks distant points; m[3][3] has to stay
    // 0 for this. With zNear 1 and zFar 101, z = 101 gives (102.01 - 1.01) / 101 = 1.
    m[2][3] = 1;
    m[3][2] = zNear * zFar / (zNear - zFar);
    return *this;
}

KMatrix& KMatrix::camera(const KVector3& eye, const KVector3& at, const KVector3& up) {
    KVector3 zAxis = at - eye;
    zAxis.normalize();
    KVector3 xAxis = up.cross(zAxis);
    xAxis.normalize();
    // Needs no normalising, being the cross product of two perpendicular unit vectors. If up is
    // parallel to the view direction, xAxis and this one are both zero.
    const KVector3 yAxis = zAxis.cross(xAxis);
    const KVector3 axes[3] = {xAxis, yAxis, zAxis};
    clear();
    for (int column = 0; column < 3; ++column) {
        m[0][column] = axes[column].x;
        m[1][column] = axes[column].y;
        m[2][column] = axes[column].z;
        // Moves the eye to the origin. For an eye at (0, 0, -10) looking along +z, m[3][2] is 10,
        // so the world origin lands at depth 10.
        m[3][column] = -axes[column].dot(eye);
    }
    m[3][3] = 1;
    return *this;
}

KMatrix& KMatrix::translation(float x, float y, float z) {
    identity();
    m[3][0] = x;
    m[3][1] = y;
    m[3][2] = z;
    return *this;
}

KMatrix& KMatrix::rotationX(float angle) {
    identity();
    m[1][1] = std::cos(angle);
    // For row vectors the positive sine is in the upper row: (0, 1, 0) turns to (0, cos, sin).
    m[1][2] = std::sin(angle);
    m[2][1] = -std::sin(angle);
    m[2][2] = std::cos(angle);
    return *this;
}

KMatrix& KMatrix::rotationY(float angle) {
    identity();
    m[0][0] = std::cos(angle);
    // The signs are mirrored compared with X and Z, so that (0, 0, 1) turns to (sin, 0, cos).
    m[0][2] = -std::sin(angle);
    m[2][0] = std::sin(angle);
    m[2][2] = std::cos(angle);
    return *this;
}

KMatrix& KMatrix::rotationZ(float angle) {
    identity();
    m[0][0] = std::cos(angle);
    m[0][1] = std::sin(angle);
    m[1][0] = -std::sin(angle);
    m[1][1] = std::cos(angle);
    return *this;
}

KMatrix& KMatrix::scaling(float x, float y, float z) {
    clear();
    m[0][0] = x;
    m[1][1] = y;
    m[2][2] = z;
    m[3][3] = 1;
    return *this;
}

KVector3 KMatrix::transform4(const KVector3& v) const {
    return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0] + m[3][0],
            v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1] + m[3][1],
            v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2] + m[3][2]};
}

KVector3 KMatrix::transform(const KVector3& v) const {
    KVector3 result = transform4(v);
    // Computed from v, not from the result. The NaN test below is needed since NaN also compares
    // unequal to 0.
    const float w = v.x * m[0][3] + v.y * m[1][3] + v.z * m[2][3] + m[3][3];
    if (w != 0 && !std::isnan(w)) {
        result.x /= w;
        result.y /= w;
        result.z /= w;
    }
    return result;
}
