/*
 * Converts points between viewport, screen, world and canvas space for a given camera, and answers
 * visibility and depth questions. The plane conversions build on one another: a screen point
 * becomes a viewport point, then a pair of angles, then a point in the camera's local space at the
 * wanted depth, then a world point. Visibility is left to the transform and vector helpers.
 * Conversions return zero when a camera they need is null.
 */
#include "core/camera_extensions.h"

#include <cmath>

#include "core/transform_extensions.h"
#include "core/vector_extensions.h"
#include "engine/ui/ui_rect_transform.h"
#include "engine/ui/ui_rect_transform_utility.h"

namespace Lumoworks::CameraExtensions {

using engine::Vector2;
using engine::Vector3;
using engine::Mathf::Deg2Rad;
using engine::Mathf::Rad2Deg;

bool CanSee(const engine::Camera* camera, const engine::Transform* target) {
    return TransformExtensions::IsVisibleToCamera(target, camera);
}

bool CanSee(const engine::Camera* camera, Vector3 point) {
    return Vector3Extensions::IsVisibleToCamera(point, camera);
}

Vector2 ViewportPointToAngle(const engine::Camera* camera, Vector2 viewportCord) {
    if (!camera) return Vector2::zero();
    // The tangent of half the vertical field of view is the view's half height at depth 1, and the
    // aspect widens it for x. At 60 degrees the top edge (y = 1) gives atan(0.577), which is 30
    // degrees, returned in radians as about 0.524.
    float tanHalf = std::tan(camera->fieldOfView() * Deg2Rad / 2.0f);
    return {std::atan((viewportCord.x - 0.5f) * 2.0f * camera->aspect() * tanHalf),
            std::atan((viewportCord.y - 0.5f) * 2.0f * tanHalf)};
}

Vector3 ViewportToWorldPlanePoint(const engine::Camera* camera, float zDepth,
                                  Vector2 viewportCord) {
    if (!camera) return Vector3::zero();
    Vector2 angles = ViewportPointToAngle(camera, viewportCord);
    // The tangent undoes the arctangent, so offsets grow with depth: at 60 degrees and zDepth 10
    // the top edge lies 5.77 above the axis. Depth is measured along the camera's forward axis,
    // not along the ray.
    Vector3 local(std::tan(angles.x) * zDepth, std::tan(angles.y) * zDepth, zDepth);
    return camera->transform()->TransformPoint(local);
}

Vector3 ScreenToWorldPlanePoint(const engine::Camera* camera, float zDepth, Vector3 screenCoord) {
    const engine::Camera* main = engine::Camera::main();
    if (!camera || !main) return Vector3::zero();
    // The main camera turns pixels into viewport coordinates, while `camera` supplies the field of
    // view and pose, so both must exist.
    Vector3 viewport = main->ScreenToViewportPoint(screenCoord);
    return ViewportToWorldPlanePoint(camera, zDepth, {viewport.x, viewport.y});
}

Vector3 WorldToScreenSpace(const engine::Camera* camera, const engine::Canvas* targetCanvas,
                           Vector3 worldPos) {
    if (!camera || !targetCanvas || !targetCanvas->rectTransform()) return Vector3::zero();
    const engine::RectTransform* canvasRect = targetCanvas->rectTransform();
    Vector2 screenPoint(camera->WorldToScreenPoint(worldPos));
    Vector2 localPoint;
    // The canvas's own camera maps the pixel onto the canvas rectangle. The local point is then
    // taken to world space, so the result is a world position on the canvas plane, not a pixel
    // position.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        canvasRect, screenPoint, targetCanvas->worldCamera(), localPoint);
    return canvasRect->TransformPoint(localPoint);
}

float AngleProportion(float angle, float proportion) {
    // Scales the tangent, not the angle: 45 degrees at a proportion of 0.5 gives atan(0.5), about
    // 26.6 degrees rather than 22.5.
    return std::atan(std::tan(angle * Deg2Rad) * proportion) * Rad2Deg;
}

float CameraToPointDepth(const engine::Camera* cam, Vector3 point) {
    if (!cam) return 0.0f;
    // Local z ignores sideways distance and is negative for a point behind the camera.
    return cam->transform()->InverseTransformPoint(point).z;
}

}  // namespace Lumoworks::CameraExtensions
