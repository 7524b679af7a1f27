/*
 * Checks the vector helpers on plain values: swizzles, angles, rotations, rounding, distances to
 * lines, random vectors and two screen queries. Most tests need no world and compare with numbers
 * worked out by hand. The random tests seed the shared generator first, so their draws repeat from
 * run to run. The last tests use the world fixture, because they read the screen's resolution and
 * a camera.
 */
#include "core/vector_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "support/world_fixture.h"

namespace {

namespace V2 = Lumoworks::Vector2Extensions;
namespace V3 = Lumoworks::Vector3Extensions;
namespace V4 = Lumoworks::Vector4Extensions;
using engine::Random;
using engine::Vector2;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;

// Trigonometry and normalising leave small errors, so results are compared to within 1e-4 per
// component.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// In the names, each letter is the source component for that place and 0 is a literal zero. So x0y
// moves the second component of {1, 2} into z, giving (1, 0, 2).
TEST(VectorExtensions, SwizzlesAndAbs) {
    ExpectNear(V2::xy0({1, 2}), {1, 2, 0});
    ExpectNear(V2::x0y({1, 2}), {1, 0, 2});
    Vector3 v(1, 2, 3);
    ExpectNear(V3::xy(v), {1, 2});
    ExpectNear(V3::xz(v), {1, 3});
    ExpectNear(V3::yz(v), {2, 3});
    ExpectNear(V3::zy(v), {3, 2});
    ExpectNear(V3::x0z(v), {1, 0, 3});
    ExpectNear(V2::Abs({-1, 2}), {1, 2});
    ExpectNear(V3::Abs({-1, 2, -3}), {1, 2, 3});
    EXPECT_EQ(V4::Abs({-1, 2, -3, -4}), Vector4(1, 2, 3, 4));
}

struct AngleCase {
    const char* name;
    Vector2 v;
    float degrees;
};

class ToAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ToAngleTest, DirectionInDegrees) {
    EXPECT_NEAR(V2::ToAngle(GetParam().v), GetParam().degrees, 1e-3f);
}

// The angles run from above -90 up to 270 and not from 0 to 360: straight down is 270, but down to
// the right is -45. The zero vector gives the same 270 as straight down. The case names become
// test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Directions, ToAngleTest,
    ::testing::Values(AngleCase{"Right", {1, 0}, 0}, AngleCase{"Up", {0, 1}, 90},
                      AngleCase{"Left", {-1, 0}, 180}, AngleCase{"Down", {0, -1}, 270},
                      AngleCase{"Zero", {0, 0}, 270}, AngleCase{"UpRight", {2, 2}, 45},
                      AngleCase{"DownRight", {3, -3}, -45}, AngleCase{"UpLeft", {-1, 1}, 135},
                      AngleCase{"DownLeft", {-5, -5}, 225}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VectorExtensions, AnglesAndRotationsIn2D) {
    // This is the second angle less the first, and it is not wrapped: 270 - 0 = 270 here, and 0 -
    // 90 = -90 below.
    EXPECT_NEAR(V2::AngleTo({1, 0}, {0, -1}), 270, 1e-3f);
    EXPECT_NEAR(V2::AngleTo({0, 1}, {1, 0}), -90, 1e-3f);
    // Positive degrees turn counterclockwise, from +x towards +y.
    ExpectNear(V2::Rotate({1, 0}, 90), {0, 1});
    ExpectNear(V2::Rotate({0, 2}, -90), {2, 0});
    ExpectNear(V2::Rotate({1, 1}, 180), {-1, -1});
}

// Here the arguments are points, and the angle is that between +x and the way from the first to
// the second. It turns negative when the second is lower; at equal height it is positive, as in
// the last case with 90.
TEST(VectorExtensions, AngleIn3DIsSignedByHeight) {
    EXPECT_NEAR(V3::AngleTo({1, 1, 0}, {2, 2, 0}), 45, 1e-3f);
    EXPECT_NEAR(V3::AngleTo({1, 1, 0}, {2, 0, 0}), -45, 1e-3f);
    EXPECT_NEAR(V3::AngleTo({0, 0, 0}, {0, 0, 5}), 90, 1e-3f);
}

TEST(VectorExtensions, ApproximatelyIsStrictlyWithinTheThreshold) {
    EXPECT_TRUE(V3::Approximately({0, 0, 0}, {0.3f, 0.4f, 0}, 0.51f));
    // The distance is exactly 5, and a threshold of 5 does not include it. For the same reason a
    // threshold of 0 rejects even equal points.
    EXPECT_FALSE(V3::Approximately({0, 0, 0}, {3, 4, 0}, 5));
    EXPECT_FALSE(V3::Approximately({1, 1, 1}, {1, 1, 1}, 0));
}

TEST(VectorExtensions, ToIntRoundsHalvesToEvenOrFloors) {
    // Halves go to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4.
    EXPECT_EQ(V3::ToInt({2.5f, 3.5f, -0.5f}, true), (Vector3Int{2, 4, 0}));
    EXPECT_EQ(V3::ToInt({1.6f, -1.4f, -2.6f}, true), (Vector3Int{2, -1, -3}));
    // Without rounding, values go down and not towards zero, so -0.5 becomes -1.
    EXPECT_EQ(V3::ToInt({2.5f, 3.9f, -0.5f}, false), (Vector3Int{2, 3, -1}));
}

TEST(VectorExtensions, LinesAndRays) {
    Vector3 origin(1, 0, 0);
    // The offset from the origin is (0, 3, 4), at a right angle to the direction, so the distance
    // is its length, 5.
    EXPECT_NEAR(V3::DistanceToLine({1, 3, 4}, origin, {1, 0, 0}), 5, 1e-4f);
    // Not normalised: the length scales with the direction.
    EXPECT_NEAR(V3::DistanceToLine({1, 3, 4}, origin, {2, 0, 0}), 10, 1e-4f);
    // Unlike the distance, the nearest point does not change with the length of the direction.
    ExpectNear(V3::NearestPointOnLine({4, 3, 4}, origin, {2, 0, 0}), {4, 0, 0});
    engine::Ray ray({0, 1, 0}, {0, 0, 3});
    EXPECT_NEAR(V3::DistanceToLine({0, 1, 7}, ray), 0, 1e-4f);
    // A ray normalises its direction, so the length of 3 does not turn this distance of 2 into 6.
    EXPECT_NEAR(V3::DistanceToLine({2, 1, 7}, ray), 2, 1e-4f);
    ExpectNear(V3::NearestPointOnLine({2, 5, 7}, ray), {0, 1, 7});
}

TEST(VectorExtensions, RandomCirclePointsKeepTheirPlaneAndRadius) {
    Random::InitState(7);
    Vector3 center(1, 2, 3);
    std::set<int> quadrants;
    for (int i = 0; i < 200; ++i) {
        Vector3 xz = V3::GetRandomPositionOnCircleXZ(center, 4);
        EXPECT_FLOAT_EQ(xz.y, 2);
        EXPECT_NEAR(Vector2(xz.x - 1, xz.z - 3).magnitude(), 4, 1e-4f);
        // Each point is coded as 0 to 3 by its side of the centre in x and z. All four codes must
        // turn up, so points from a mere arc of the circle would fail.
        quadrants.insert((xz.x > 1 ? 1 : 0) + (xz.z > 3 ? 2 : 0));

        Vector3 xy = V3::GetRandomPositionOnCircle(center, 0.5f);
        EXPECT_FLOAT_EQ(xy.z, 3);
        EXPECT_NEAR(Vector2(xy.x - 1, xy.y - 2).magnitude(), 0.5f, 1e-4f);
    }
    EXPECT_EQ(quadrants.size(), 4u);
}

TEST(VectorExtensions, RandomVectorsAreNormalisedFromMinusOneOrZero) {
    Random::InitState(3);
    std::set<std::tuple<int, int, int>> seen;
    for (int i = 0; i < 400; ++i) {
        Vector3 v = V3::RandomVector3();
        // The integer range leaves out its upper end, so Range(-1, 1) draws -1 or 0, and no
        // component can be positive, even after normalising.
        for (float c : {v.x, v.y, v.z})
            EXPECT_LE(c, 0.0f);
        float m = v.magnitude();
        // When all draws are 0 there is no direction to normalise, and the vector stays zero.
        EXPECT_TRUE(std::fabs(m - 1) < 1e-4f || m == 0) << m;
        seen.insert({v.x < 0, v.y < 0, v.z < 0});

        Vector2 v2 = V2::RandomVector2();
        EXPECT_TRUE(v2 == Vector2::zero() || std::fabs(v2.magnitude() - 1) < 1e-4f);
        Vector4 v4 = V4::RandomVector4();
        EXPECT_TRUE(v4 == Vector4() || std::fabs(v4.magnitude() - 1) < 1e-4f);
    }
    // Each of the three components is either negative or zero, which makes 2 * 2 * 2 = 8 patterns.
    EXPECT_EQ(seen.size(), 8u);

    // One integer draw per component, in order.
    Random::InitState(11);
    // The draws are separate statements because C++ does not fix the order in which function
    // arguments are evaluated.
    float x = static_cast<float>(Random::Range(-1, 1));
    float y = static_cast<float>(Random::Range(-1, 1));
    Vector2 drawn(x, y);
    // The state after two draws is kept before seeding again. If the helper ends in the same
    // state, it has taken exactly as many draws.
    auto after = Random::GetState();
    Random::InitState(11);
    EXPECT_EQ(V2::RandomVector2(), drawn.normalized());
    EXPECT_EQ(Random::GetState(), after);
}

class VectorScreenTest : public testsupport::WorldTest {};

TEST_F(VectorScreenTest, AddScreenSpaceCmUsesTheScreensDpi) {
    engine::Screen::SetResolution(1080, 1920, 254);
    // At 254 dots per inch a centimetre is 254 / 2.54 = 100 pixels, so the result is (10 + 100, 20
    // - 200).
    ExpectNear(V2::AddScreenSpaceCm({10, 20}, {1, -2}), {110, -180});
}

TEST_F(VectorScreenTest, VisibleToCameraInFrontAndInsideTheViewport) {
    // The square screen makes the aspect 1, so one edge value, 10 * tan(30) = 5.77, holds for both
    // axes at depth 10.
    engine::Screen::SetResolution(1000, 1000, 300);
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    float edge = 10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    EXPECT_FALSE(V3::IsVisibleToCamera({0, 0, 10}, nullptr));
    EXPECT_TRUE(V3::IsVisibleToCamera({0, 0, 10}, camera));
    // The points lie just inside and just outside the edge, not on it, where rounding could decide
    // the result.
    EXPECT_TRUE(V3::IsVisibleToCamera({edge * 0.999f, -edge * 0.999f, 10}, camera));
    EXPECT_FALSE(V3::IsVisibleToCamera({edge * 1.01f, 0, 10}, camera));
    EXPECT_FALSE(V3::IsVisibleToCamera({0, 0, -10}, camera));
    // A point at the camera's own position has depth 0, which does not count as in front.
    EXPECT_FALSE(V3::IsVisibleToCamera({0, 0, 0}, camera));
}

}  // namespace
