/*
 * Turns a camera's pose and lens settings into point conversions, rays, matrices and culling
 * planes, and finds the cameras of the current world. Nearly all the geometry rests on the half
 * extents of the view, so perspective and orthographic cameras share most formulas and differ in
 * whether depth scales x and y. Screen conversions are viewport conversions scaled by the pixel
 * size. Cameras enter a per-world list when constructed and leave it when destroyed, and the
 * search for the main camera reads that list.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/core/world_context.h"

namespace engine {

namespace {

// Every camera of the world, so that finding the main one need not walk the whole world.
struct Cameras {
    // Pointers without ownership; the destructor must remove each one, or the search for the main
    // camera would follow a dangling pointer.
    std::vector<Camera*> all;
};

// As the world's walk for the main camera would take it: on an active object of a loaded scene.
bool IsMainCamera(const Camera& camera) {
    const GameObject* object = camera.gameObject();
    return camera.alive() && camera.enabled() && object && object->alive() &&
           object->activeInHierarchy() && object->scene() && object->scene()->isLoaded() &&
           object->CompareTag("MainCamera");
}

// The slow path, which searches the world for cameras; needed only when several qualify.
Camera* FirstMainCameraInWorldOrder() {
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

}  // namespace

Camera::Camera() {
    WorldContext::Get<Cameras>().all.push_back(this);
}

Camera::~Camera() {
    // Looks the list up without insisting on it: when there is none, there is nothing to leave.
    if (auto* cameras = WorldContext::Find<Cameras>()) std::erase(cameras->all, this);
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    int h = Screen::height();
    // A screen without height gives 1 instead of a division by zero.
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

Matrix4x4 Camera::cameraToWorld() const {
    // Unit scale keeps a scaled object from stretching the view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Vector2 Camera::halfExtents() const {
    // For a field of view of 60 degrees this is tan(30°), about 0.577; at an aspect of 2 the half
    // width is then about 1.155.
    float halfHeight =
        orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Undoing the position and then the rotation gives the point in camera axes, with z as its
    // depth along forward.
    Vector3 local =
        Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    Vector2 half = halfExtents();
    // Perspective divides by the depth; a point in the camera's plane keeps the side it lies on.
    float d = 1.0f;
    // A point behind the camera has negative depth, which mirrors its x and y; callers should
    // check the sign of the returned z before using them.
    if (!orthographic_) d = std::fabs(local.z) > 1e-6f ? local.z : std::copysign(1e-6f, local.z);
    return {0.5f + 0.5f * local.x / (d * half.x), 0.5f + 0.5f * local.y / (d * half.y), local.z};
}

// Inverse of WorldToViewportPoint. With orthographic size 5 and aspect 2, viewport x 0.75 gives
// local x 0.25 * 2 * 10 = 5. In perspective, z = 0 gives the camera's own position whatever x and
// y are.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 half = halfExtents();
    float d = orthographic_ ? 1.0f : viewport.z;
    Vector3 local((viewport.x - 0.5f) * 2.0f * half.x * d, (viewport.y - 0.5f) * 2.0f * half.y * d,
                  viewport.z);
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    // At least one pixel is assumed, so an empty screen does not divide by zero.
    return {screen.x / static_cast<float>(std::max(1, pixelWidth())),
            screen.y / static_cast<float>(std::max(1, pixelHeight())), screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
    // Orthographic rays all run parallel to forward; perspective rays fan out from the camera
    // through the point on the near plane.
    Vector3 direction = orthographic_ ? transform()->forward() : origin - transform()->position();
    return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic_)
        return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
    Vector2 half = halfExtents();
    return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane_, farClipPlane_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The engine's camera looks along +z, so z is negated after the move into camera space: a
    // point 5 units ahead ends at z = -5, as the projection expects.
    Matrix4x4 flipZ = Matrix4x4::identity();
    flipZ.m[2][2] = -1.0f;
    return flipZ * cameraToWorld().inverse();
}

std::array<Plane, 6> Camera::CalculateFrustumPlanes() const {
    Vector2 half = halfExtents();
    Vector3 origin = transform()->position();
    Quaternion rotation = transform()->rotation();
    // Takes a normal and a point in camera axes and places the plane in the world.
    auto plane = [&](Vector3 localNormal, Vector3 localPoint) {
        return Plane(rotation * localNormal, origin + rotation * localPoint);
    };
    std::array<Plane, 6> planes;
    if (orthographic_) {
        planes[0] = plane({1, 0, 0}, {-half.x, 0, 0});
        planes[1] = plane({-1, 0, 0}, {half.x, 0, 0});
        planes[2] = plane({0, 1, 0}, {0, -half.y, 0});
        planes[3] = plane({0, -1, 0}, {0, half.y, 0});
    } else {
        // The side planes pass through the camera, each tilted by the half angle of its edge.
        planes[0] = plane({1, 0, half.x}, Vector3::zero());
        // On the right edge x = half.x * z, so the dot product with this normal is -half.x * z +
        // half.x * z = 0; points nearer the axis give a positive result.
        planes[1] = plane({-1, 0, half.x}, Vector3::zero());
        planes[2] = plane({0, 1, half.y}, Vector3::zero());
        planes[3] = plane({0, -1, half.y}, Vector3::zero());
    }
    planes[4] = plane({0, 0, 1}, {0, 0, nearClipPlane_});
    planes[5] = plane({0, 0, -1}, {0, 0, farClipPlane_});
    return planes;
}

bool Camera::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // The box's corner farthest along the normal decides.
        float reach = std::fabs(p.normal.x) * bounds.extents.x +
                      std::fabs(p.normal.y) * bounds.extents.y +
                      std::fabs(p.normal.z) * bounds.extents.z;
        // If even that corner is behind one plane, the whole box is outside. With its centre at
        // distance -3 and a reach of 2 the result is -1, so the box is rejected.
        if (p.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

Camera* Camera::main() {
    Camera* found = nullptr;
    // The list is in order of construction, which need not be the world's order. One match is
    // therefore returned directly, while a second one hands the choice to the world search.
    for (Camera* camera : WorldContext::Get<Cameras>().all) {
        if (!IsMainCamera(*camera)) continue;
        // Between several, the world's order chooses.
        if (found) return FirstMainCameraInWorldOrder();
        found = camera;
    }
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](Camera* c) { return !c->enabled(); });
    return cameras;
}

}  // namespace engine
