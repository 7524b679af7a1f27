/*
 * Checks how a Camera turns points between world, viewport and screen, which rays, matrices and
 * frustum planes it gives, and which camera counts as the main one. Viewport points run from (0,
 * 0) at the bottom left to (1, 1) at the top right, screen points are in pixels, and z carries the
 * depth in front of the camera in both. Tests that depend on the shape of the picture set the
 * screen resolution or the aspect themselves. The round-trip tests run once per projection, and
 * the frustum test once per box.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "support/world_fixture.h"

namespace {

using engine::Bounds;
using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Screen;
using engine::Vector3;
using engine::Vector4;
using engine::Mathf::Deg2Rad;

// Compares each component by itself. Callers that compare pixels pass a wider tolerance, as
// rounding grows with the size of the numbers.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public testsupport::WorldTest {
  protected:
    // With the default arguments the camera stands at the origin and looks along +z with +x to its
    // right, so world x, y and z can be read directly as right, up and depth.
    Camera* MakeCamera(const std::string& name, Vector3 position = Vector3::zero(),
                       Quaternion rotation = Quaternion::identity()) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(rotation);
        return object->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, DefaultsAndAspectFollowTheScreenUntilSet) {
    Screen::SetResolution(1000, 500, 300);
    Camera* camera = MakeCamera("camera");
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 1000.0f);
    EXPECT_FALSE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
    EXPECT_FLOAT_EQ(camera->depth(), 0.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_EQ(camera->pixelWidth(), 1000);
    EXPECT_EQ(camera->pixelHeight(), 500);

    // An aspect set by hand outlives a change of resolution: 800 by 800 would give 1, yet 0.5
    // stays until ResetAspect() ties it to the screen again.
    camera->SetAspect(0.5f);
    Screen::SetResolution(800, 800, 300);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
}

TEST_F(CameraTest, ViewportOfPointsAtTheEdgesOfAPerspectiveView) {
    Screen::SetResolution(1920, 1080, 300);
    Camera* camera = MakeCamera("camera");
    float aspect = 1920.0f / 1080.0f;
    // The 60 degree view is measured vertically, so at depth 10 it reaches 10 * tan(30) = 5.77
    // above and below the axis. Sideways it reaches 5.77 * 1.78 = 10.26.
    float halfHeight = 10.0f * std::tan(30.0f * Deg2Rad);

    ExpectNear(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    ExpectNear(camera->WorldToViewportPoint({0, halfHeight, 10}), {0.5f, 1, 10});
    ExpectNear(camera->WorldToViewportPoint({-halfHeight * aspect, -halfHeight, 10}), {0, 0, 10});
    ExpectNear(camera->WorldToScreenPoint({halfHeight * aspect, 0, 10}), {1920, 540, 10}, 0.1f);
    // Behind the camera the depth is negative.
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(CameraTest, ATurnedCameraLooksAlongItsForward) {
    // Turned a quarter about y: forward is +x and right is -z (left-handed).
    Camera* camera = MakeCamera("camera", {0, 1, 0}, Quaternion::Euler(0, 90, 0));
    ExpectNear(camera->WorldToViewportPoint({10, 1, 0}), {0.5f, 0.5f, 10});
    // The point lies 2 towards -z, which is this camera's right, so it must fall in the right
    // half.
    EXPECT_GT(camera->WorldToViewportPoint({10, 1, -2}).x, 0.5f);
    EXPECT_GT(camera->WorldToViewportPoint({10, 3, 0}).y, 0.5f);
}

// The orthographic size is half the height of the view. Size 4 with an aspect of 2 gives 4 up and
// 8 sideways, and the same corner is hit at depth 3 and at depth 300.
TEST_F(CameraTest, OrthographicViewportSpansTheSizeAtAnyDepth) {
    Screen::SetResolution(1000, 500, 300);
    Camera* camera = MakeCamera("camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4);
    ExpectNear(camera->WorldToViewportPoint({8, 4, 3}), {1, 1, 3});
    ExpectNear(camera->WorldToViewportPoint({-8, -4, 300}), {0, 0, 300});
}

// One projection to run the round-trip tests with; the name becomes the end of the test's name.
struct Projection {
    const char* name;
    bool orthographic;
};

// CameraTest is already a test fixture, so only the parameter interface is added to it.
class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<Projection> {};

TEST_P(CameraRoundTripTest, ViewportAndScreenPointsComeBackFromTheWorld) {
    Camera* camera = MakeCamera("camera", {3, -2, 7}, Quaternion::Euler(20, -35, 10));
    camera->SetOrthographic(GetParam().orthographic);
    // The last point lies outside the picture, because the conversions must not clamp. The fourth
    // lies exactly at the default near distance of 0.3.
    const std::vector<Vector3> viewportPoints = {
        {0.5f, 0.5f, 1}, {0, 0, 5}, {1, 1, 20}, {0.25f, 0.8f, 0.3f}, {1.5f, -0.5f, 12}};
    for (Vector3 v : viewportPoints) {
        Vector3 world = camera->ViewportToWorldPoint(v);
        ExpectNear(camera->WorldToViewportPoint(world), v);
        Vector3 screen = camera->ViewportToScreenPoint(v);
        ExpectNear(camera->ScreenToViewportPoint(screen), v);
        // This matches only if ViewportToScreenPoint passes the depth in z on unchanged.
        ExpectNear(camera->ScreenToWorldPoint(screen), world);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 0.05f);
    }
}

TEST_P(CameraRoundTripTest, RaysStartOnTheNearPlaneAndPassThroughTheViewportPoint) {
    Camera* camera = MakeCamera("camera", {1, 2, 3}, Quaternion::Euler(-10, 60, 0));
    camera->SetOrthographic(GetParam().orthographic);
    for (Vector3 v : {Vector3(0.5f, 0.5f, 0), Vector3(0.1f, 0.9f, 0), Vector3(1, 0, 0)}) {
        engine::Ray ray = camera->ViewportPointToRay(v);
        // The z of the given point is 0, yet the ray starts at depth 0.3, the default near plane.
        ExpectNear(ray.origin, camera->ViewportToWorldPoint({v.x, v.y, 0.3f}));
        Vector3 far = camera->ViewportToWorldPoint({v.x, v.y, 50});
        // Projects the far point onto the ray. GetPoint(along) then gives that point back only
        // when it lies on the ray and the direction has length one.
        float along = Vector3::Dot(far - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), far, 1e-2f);
        engine::Ray fromScreen = camera->ScreenPointToRay(camera->ViewportToScreenPoint(v));
        ExpectNear(fromScreen.origin, ray.origin);
        ExpectNear(fromScreen.direction, ray.direction);
    }
    // Orthographic rays are all parallel to forward, even at a corner. In perspective they spread
    // out, so this holds for one projection only.
    if (GetParam().orthographic)
        ExpectNear(camera->ViewportPointToRay({0, 1, 0}).direction, camera->transform()->forward());
}

TEST_P(CameraRoundTripTest, MatricesProjectLikeTheViewport) {
    Camera* camera = MakeCamera("camera", {-4, 1, 2}, Quaternion::Euler(15, 120, 0));
    camera->SetOrthographic(GetParam().orthographic);
    // The matrix on the right acts first: world to camera, then camera to clip space. Swapped, the
    // product would not project world points.
    engine::Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (Vector3 v : {Vector3(0.5f, 0.5f, 1), Vector3(0.2f, 0.7f, 10), Vector3(1, 0, 900)}) {
        Vector3 world = camera->ViewportToWorldPoint(v);
        Vector4 clip = viewProjection * Vector4(world, 1);
        // The division by w brings clip space to the range -1 to 1 on each axis. A viewport x of
        // 0.2 is thus -0.6 here, and (-0.6 + 1) / 2 gives 0.2 back.
        Vector3 ndc(clip.x / clip.w, clip.y / clip.w, clip.z / clip.w);
        EXPECT_NEAR((ndc.x + 1) / 2, v.x, 1e-3f);
        EXPECT_NEAR((ndc.y + 1) / 2, v.y, 1e-3f);
        // The depths 1, 10 and 900 all lie between the default planes at 0.3 and 1000, so z must
        // stay in range too, apart from rounding.
        EXPECT_GE(ndc.z, -1.0f - 1e-4f);
        EXPECT_LE(ndc.z, 1.0f + 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraRoundTripTest,
                         ::testing::Values(Projection{"Perspective", false},
                                           Projection{"Orthographic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, MainIsTheFirstEnabledActiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera("untagged");
    Camera* disabled = MakeCamera("disabled");
    disabled->gameObject()->SetTag("MainCamera");
    disabled->SetEnabled(false);
    Camera* inactive = MakeCamera("inactive");
    inactive->gameObject()->SetTag("MainCamera");
    inactive->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* main = MakeCamera("main");
    main->gameObject()->SetTag("MainCamera");
    Camera* second = MakeCamera("second");
    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), main);
    // The untagged camera is listed although it can't be main, while the disabled and the inactive
    // one are left out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, main, second}));

    // No frame is stepped before the next query, so a destroyed camera must drop out at once.
    engine::Destroy(main);
    EXPECT_EQ(Camera::main(), second);
}

TEST_F(CameraTest, BetweenSeveralMainCamerasTheWorldsOrderChooses) {
    // Made first, but the persistent scene comes after the loaded ones.
    Camera* kept = MakeCamera("kept");
    kept->gameObject()->SetTag("MainCamera");
    engine::DontDestroyOnLoad(kept->gameObject());
    Camera* inScene = MakeCamera("inScene");
    inScene->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), inScene);
    inScene->SetEnabled(false);
    EXPECT_EQ(Camera::main(), kept);
}

// A box in the camera's own terms, and whether the view should touch it.
struct FrustumCase {
    const char* name;
    Bounds box;
    bool visible;
};

class FrustumTest : public CameraTest, public ::testing::WithParamInterface<FrustumCase> {};

TEST_P(FrustumTest, BoxesAgainstTheViewOfATurnedCamera) {
    // A square screen makes the view as wide as it is high, so the same limits hold sideways and
    // upwards.
    Screen::SetResolution(1000, 1000, 300);
    // At (0, 0, -10) turned to look along +x; a quarter-turned case of the test boxes below.
    Camera* camera = MakeCamera("camera", {0, 0, -10}, Quaternion::Euler(0, 90, 0));
    camera->SetFarClipPlane(100);
    auto planes = camera->CalculateFrustumPlanes();
    // The box given in camera terms (x right, y up, z forward) moved into the world.
    const Bounds& local = GetParam().box;
    // The quarter turn sends depth along world x and right along -z, so the x and z sizes change
    // places and the box stays aligned with the axes. BesideRight, at (8, 0, 10), ends up at (10,
    // 0, -18).
    Bounds world(camera->transform()->TransformPoint(local.center),
                 {local.size().z, local.size().y, local.size().x});
    EXPECT_EQ(Camera::TestPlanesAABB(planes, world), GetParam().visible);
}

// With a 60 degree view and a square screen, the view at depth 10 spans +-5.77 in x and y.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FrustumTest,
    ::testing::Values(FrustumCase{"InFront", Bounds({0, 0, 10}, {1, 1, 1}), true},
                      FrustumCase{"Behind", Bounds({0, 0, -10}, {1, 1, 1}), false},
                      FrustumCase{"AroundTheCamera", Bounds({0, 0, 0}, {2, 2, 2}), true},
                      FrustumCase{"BesideLeft", Bounds({-8, 0, 10}, {1, 1, 1}), false},
                      FrustumCase{"BesideRight", Bounds({8, 0, 10}, {1, 1, 1}), false},
                      FrustumCase{"Above", Bounds({0, 8, 10}, {1, 1, 1}), false},
                      FrustumCase{"AcrossTheRightEdge", Bounds({6, 0, 10}, {1, 1, 1}), true},
                      FrustumCase{"BeyondTheFarPlane", Bounds({0, 0, 101}, {1, 1, 1}), false},
                      FrustumCase{"AcrossTheFarPlane", Bounds({0, 0, 100}, {1, 1, 1}), true},
                      FrustumCase{"BeforeTheNearPlane", Bounds({0, 0, 0.1f}, {0.2f, 0.2f, 0.2f}),
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// Size 2 with an aspect of 1 spans -2 to 2 at any depth. At depth 500 the first box covers x from
// 1.25 to 1.75 and is seen; the second starts at 2.25 and is not, though a 60 degree perspective
// view would reach 289 there.
TEST_F(CameraTest, OrthographicFrustumIsABox) {
    Camera* camera = MakeCamera("camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2);
    camera->SetAspect(1);
    auto planes = camera->CalculateFrustumPlanes();
    EXPECT_TRUE(Camera::TestPlanesAABB(planes, Bounds({1.5f, 0, 500}, {0.5f, 0.5f, 0.5f})));
    EXPECT_FALSE(Camera::TestPlanesAABB(planes, Bounds({2.5f, 0, 500}, {0.5f, 0.5f, 0.5f})));
    EXPECT_FALSE(Camera::TestPlanesAABB(planes, Bounds({0, -2.5f, 5}, {0.5f, 0.5f, 0.5f})));
    // The planes face inwards: a point inside the view has a positive distance to each of them.
    for (const engine::Plane& p : planes)
        EXPECT_GT(p.GetDistanceToPoint({0, 0, 10}), 0.0f);
}

}  // namespace
