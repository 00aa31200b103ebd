/*
 * Checks KMatrix and KVector3 against results that can be worked out by hand. Points are row
 * vectors, so in a product the left matrix acts first and the translation sits in the last row.
 * The builder methods change the matrix they are called on and also return it, which is why the
 * tests use them both as statements and inside expressions.
 */
#include "KMatrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectIdentity(const KMatrix& a) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // The tolerance absorbs float rounding. A NaN fails the comparison too, so it cannot
            // pass for an identity.
            EXPECT_NEAR(a.m[r][c], r == c ? 1.0f : 0.0f, 1e-5f) << "at " << r << "," << c;
        }
    }
}

KMatrix fromRows(const float rows[4][4]) {
    KMatrix a;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a.m[r][c] = rows[r][c];
        }
    }
    return a;
}

TEST(KMatrix, InverseTimesMatrixIsTheIdentity) {
    struct Case {
        const char* name;
        KMatrix matrix;
    };
    const float general[4][4] = {{2, 0, 1, 0}, {1, 3, 0, 0}, {0, 1, 4, 0}, {5, -2, 7, 1}};
    const float swapped[4][4] = {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {3, 4, 5, 1}};
    // The first two and the last have negative determinants.
    const Case cases[] = {
        {"mirror", KMatrix().scaling(-1, 1, 1)},
        {"swap of two axes", fromRows(swapped)},
        {"scaling", KMatrix().scaling(2, 4, 0.5f)},
        {"translation", KMatrix().translation(3, -2, 7)},
        {"rotation", KMatrix().rotationZ(0.7f) * KMatrix().rotationX(-1.2f)},
        {"general", fromRows(general)},
        {"mirrored perspective", KMatrix().perspective(1.0f, 1.5f, 1, 100) * KMatrix().scaling(1, -1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both orders are checked, since matrix multiplication is not commutative and rounding
        // differs between the two.
        expectIdentity(c.matrix.inverse() * c.matrix);
        expectIdentity(c.matrix * c.matrix.inverse());
    }
    // The last column is 0 0 0 1, so the upper 3 x 3 block decides: 2 x (3 x 4 - 0) + 1 x (1 x 1 -
    // 0) = 25.
    EXPECT_NEAR(fromRows(general).determinant(), 25, 1e-4f);
    EXPECT_NEAR(fromRows(swapped).determinant(), -1, 1e-6f);
}

TEST(KMatrix, MatricesWithoutInverseGiveTheIdentity) {
    // Flattening one axis gives determinant 0, and dividing by it would fill the result with
    // infinities or NaN.
    expectIdentity(KMatrix().scaling(1, 0, 1).inverse());
    KMatrix broken;
    // A NaN makes the determinant NaN, which compares unequal to 0, so a plain test for zero does
    // not catch this case.
    broken.m[1][2] = NAN;
    expectIdentity(broken.inverse());
}

TEST(KMatrix, TransformDividesByWOnlyWhenItIsNotZero) {
    KMatrix p;
    // A 90 degree field of view with aspect 1 scales x and y by 1, and w becomes the z of the
    // point. At (1, 1, 1) the division is therefore by 1.
    p.perspective(float(M_PI / 2), 1, 1, 100);
    KVector3 onNear = p.transform(KVector3(1, 1, 1));
    EXPECT_NEAR(onNear.x, 1, 1e-5f);
    EXPECT_NEAR(onNear.z, 0, 1e-5f); // the near plane maps to depth 0
    KVector3 onFar = p.transform(KVector3(0, 0, 100));
    EXPECT_NEAR(onFar.z, 1, 1e-5f);
    // z = 0 gives w = 0: the values come back undivided.
    KVector3 atEye = p.transform(KVector3(2, 3, 0));
    // transform4 leaves out the division by w, so it supplies the values to compare with.
    KVector3 raw = p.transform4(KVector3(2, 3, 0));
    EXPECT_FLOAT_EQ(atEye.x, raw.x);
    EXPECT_FLOAT_EQ(atEye.z, raw.z);
    EXPECT_NEAR(raw.x, 2, 1e-5f);
}

TEST(KMatrix, RowVectorsPutTheTranslationLast) {
    // Scale, then move: a point times (scale x translation).
    KMatrix a = KMatrix().scaling(2, 2, 2) * KMatrix().translation(1, 0, 0);
    KVector3 p = a.transform(KVector3(1, 1, 1));
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, 2);
    KVector3 turned = KMatrix().rotationZ(float(M_PI / 2)).transform(KVector3(1, 0, 0));
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
}

TEST(KMatrix, CameraMapsTheEyeToTheOriginLookingDownZ) {
    KMatrix view;
    // The camera stands 5 in front of the origin and looks along positive z, so a point in the
    // plane z = 0 keeps its x and y and gets depth 5.
    view.camera(KVector3(0, 0, -5), KVector3(0, 0, 0), KVector3(0, 1, 0));
    KVector3 eye = view.transform(KVector3(0, 0, -5));
    EXPECT_NEAR(eye.x, 0, 1e-6f);
    EXPECT_NEAR(eye.z, 0, 1e-6f);
    KVector3 target = view.transform(KVector3(1, 2, 0));
    EXPECT_NEAR(target.x, 1, 1e-6f);
    EXPECT_NEAR(target.y, 2, 1e-6f);
    EXPECT_NEAR(target.z, 5, 1e-6f);
    KMatrix orthographic;
    // A box 4 wide and 2 high, with depths 1 to 11, puts its far corner (2, 1, 11) at (1, 1, 1).
    orthographic.ortho(4, 2, 1, 11);
    KVector3 corner = orthographic.transform(KVector3(2, 1, 11));
    EXPECT_NEAR(corner.x, 1, 1e-6f);
    EXPECT_NEAR(corner.y, 1, 1e-6f);
    EXPECT_NEAR(corner.z, 1, 1e-6f);
}

TEST(KVector3, NormalAndNormalize) {
    // The order of the points fixes the sign: from the middle point the edges run along x and y,
    // and their cross product is positive z.
    KVector3 n = KVector3::normal(KVector3(1, 0, 0), KVector3(0, 0, 0), KVector3(0, 1, 0));
    EXPECT_FLOAT_EQ(n.z, 1);
    KVector3 zero;
    // A zero vector has no direction and must stay zero instead of becoming NaN.
    zero.normalize();
    EXPECT_EQ(zero.x, 0);
    KVector3 v(3, 0, 4);
    // The length of (3, 0, 4) is 5, so z becomes 4 / 5.
    EXPECT_FLOAT_EQ(v.normalize().z, 0.8f);
}

} // namespace
