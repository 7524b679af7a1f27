/*
 * Turns screen points into rays and into points in a rectangle's local space, with or without a
 * camera. The local-point test builds on the ray, and the containment test on the local point.
 * With no camera, world x and y are taken directly as screen pixels.
 */
#include "engine/ui/ui_rect_transform_utility.h"

#include "engine/render/camera.h"
#include "engine/ui/ui_rect_transform.h"

namespace engine {

namespace {
// Far enough in front of any overlay canvas.
constexpr float kOverlayRayStart = -100000.0f;
}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint));
    return Ray({screenPoint.x, screenPoint.y, kOverlayRayStart}, Vector3::forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera) return Vector2(camera->WorldToScreenPoint(worldPoint));
    return {worldPoint.x, worldPoint.y};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    // On each false return localPoint is left as the caller passed it.
    if (!rect) return false;
    Vector3 corners[4];
    rect->GetWorldCorners(corners);  // brings the rectangle's placement up to date
    // Scaled to nothing on an axis of the screen plane: no point lies in it.
    Vector3 scale = rect->lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    // The plane passes through the pivot and has no edges, so a hit outside the rectangle still
    // gives a local point.
    Plane plane(rect->TransformDirection(Vector3::forward()), rect->position());
    Ray ray = ScreenPointToRay(camera, screenPoint);
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    localPoint = Vector2(rect->InverseTransformPoint(ray.GetPoint(enter)));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    // The first test also rules out a null rect, so it has to come before the rectangle is read.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->rect().Contains(local);
}

}  // namespace engine
