/*
 * Checks rotations and matrices against known directions, round trips and identities, with small
 * tolerances for float rounding. Angles are in degrees. A quaternion and its negation are the same
 * rotation, so the round trip compares the absolute value of their dot product with 1.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Mathf::DeltaAngle;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    // Each pitch (x) lies within 90 degrees of zero, 300 counting as -60. A rotation also has a
    // second set of angles with the pitch beyond 90, so such an input could not be expected back
    // component by component.
    const Vector3 angles[] = {{0, 0, 0},     {30, 0, 0},    {0, 45, 0},     {0, 0, 60},
                              {10, 20, 30},  {-30, 200, 5}, {80, -170, 90}, {0, 359, 0},
                              {45, 90, 180}, {300, 10, 350}};
    for (Vector3 e : angles) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Quaternion q = Quaternion::Euler(e);
        Vector3 back = q.eulerAngles();
        // Angles come back in the range from 0 up to but not including 360: a pitch of -30 returns
        // as about 330, which DeltaAngle then treats as equal.
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        // The same angles, up to whole turns.
        EXPECT_NEAR(DeltaAngle(back.x, e.x), 0, 1e-2f);
        EXPECT_NEAR(DeltaAngle(back.y, e.y), 0, 1e-2f);
        EXPECT_NEAR(DeltaAngle(back.z, e.z), 0, 1e-2f);
        EXPECT_NEAR(std::fabs(Quaternion::Dot(Quaternion::Euler(back), q)), 1.0f, 1e-5f);
    }
}

TEST(MathTest, EulerAppliesZThenXThenY) {
    // Yaw turns forward to the right; pitch turns it down; roll turns right to up.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    // The rightmost factor acts first, so the product below reads z, x, y from right to left. All
    // three angles are non-zero, so a different order would give another rotation.
    Quaternion q = Quaternion::Euler(30, 60, 45);
    Quaternion composed =
        Quaternion::Euler(0, 60, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 45);
    EXPECT_TRUE(q == composed);
}

TEST(MathTest, LookRotationFacesTheDirection) {
    const Vector3 directions[] = {{0, 0, 1},     {1, 0, 0}, {0, 0, -1}, {1, 1, 1},
                                  {-3, 0.5f, 2}, {0, 1, 0}, {0, -1, 0}};
    for (Vector3 d : directions) {
        SCOPED_TRACE(testing::Message() << d.x << "," << d.y << "," << d.z);
        Quaternion q = Quaternion::LookRotation(d);
        // The directions need not have unit length, so the result is compared with the normalized
        // one.
        ExpectNear(q * Vector3::forward(), d.normalized());
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Looking straight up or down leaves no plane between forward and world up, so the check
        // is skipped there: {0, 1, 0} has y = 1, while {1, 1, 1} has about 0.58 and is checked.
        if (std::fabs(d.normalized().y) < 0.99f) {
            // Up stays in the plane of forward and world up, on its side.
            Vector3 up = q * Vector3::up();
            // The cross product is the normal of that plane; a zero dot product means the view has
            // no roll.
            EXPECT_NEAR(Vector3::Dot(Vector3::Cross(d, Vector3::up()), up), 0, 1e-4f);
            EXPECT_GT(up.y, 0);
        }
    }
    // A zero vector has no direction and yields the identity.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
}

TEST(MathTest, MatrixInverseUndoesTheTransform) {
    // The scale is uneven, so merely transposing the rotation part would not pass as the inverse.
    Matrix4x4 m = Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(20, 40, 60), {2, 0.5f, 3});
    Matrix4x4 product = m * m.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(product.m[r][c], r == c ? 1.0f : 0.0f, 1e-5f);
    Vector3 p{4, 5, -6};
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    ExpectNear(m.MultiplyPoint3x4(Vector3::zero()), {1, -2, 3});

    // A y scale of 0 flattens space, so no inverse exists; the result is a matrix of exact zeros.
    Matrix4x4 singular = Matrix4x4::TRS({}, Quaternion::identity(), {1, 0, 1});
    Matrix4x4 none = singular.inverse();
    for (auto& row : none.m)
        for (float v : row)
            EXPECT_EQ(v, 0.0f);
}

TEST(MathTest, QuaternionBasics) {
    Quaternion q = Quaternion::AngleAxis(90, Vector3::up());
    ExpectNear(q * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(),
                                  Quaternion::Slerp(Quaternion::identity(), q, 0.5f)),
                45, 1e-3f);
    ExpectNear(Quaternion::FromToRotation(Vector3::right(), Vector3::up()) * Vector3::right(),
               Vector3::up());
    // Opposite vectors have a zero cross product and so no unique axis; only the end direction is
    // checked.
    ExpectNear(Quaternion::FromToRotation(Vector3::right(), Vector3::left()) * Vector3::right(),
               Vector3::left());
    // The step is capped at 30 of the 90 degrees, about the same axis.
    EXPECT_TRUE(Quaternion::RotateTowards(Quaternion::identity(), q, 30) ==
                Quaternion::AngleAxis(30, Vector3::up()));
}

}  // namespace
