#pragma once

#include "KVector3.h"

// A 4 x 4 float matrix, row-major (m[row][column]), for row vectors multiplied on the left: a point
// (x, y, z, 1) times the matrix. The translation lives in the fourth row; projections map depth to
// 0..1 in a left-handed space. Every builder overwrites the whole matrix and returns it.
class KMatrix {
public:
    // The identity.
    KMatrix();

    KMatrix& identity();
    // The product this x other.
    KMatrix operator*(const KMatrix& other) const;
    float determinant() const;
    // The inverse; the identity when the matrix has none (determinant zero or not a number).
    KMatrix inverse() const;

    KMatrix& ortho(float width, float height, float zNear, float zFar);
    // fovY in radians.
    KMatrix& perspective(float fovY, float aspect, float zNear, float zFar);
    // A view from eye looking at at; a zero-length axis is left unnormalised.
    KMatrix& camera(const KVector3& eye, const KVector3& at, const KVector3& up);
    KMatrix& translation(float x, float y, float z);
    // Angles in radians.
    KMatrix& rotationX(float angle);
    KMatrix& rotationY(float angle);
    KMatrix& rotationZ(float angle);
    KMatrix& scaling(float x, float y, float z);

    // The point (x, y, z, 1) times the matrix, divided by its w when w is a non-zero number.
    KVector3 transform(const KVector3& v) const;
    // The same product without the division by w.
    KVector3 transform4(const KVector3& v) const;

    float m[4][4];

private:
    void clear();
};
