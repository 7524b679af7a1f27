#pragma once
// Screen points against rectangles: the ray a screen point casts onto a canvas, and where it meets
// a rectangle's plane. A null camera stands for a screen-space overlay canvas, whose world space is
// the screen in pixels.

#include "engine/core/math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
  public:
    // From the camera through the screen point; without a camera, along +z through (x, y).
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // Where the screen point's ray meets the rectangle's plane, in the rectangle's local space;
    // false when the ray runs along the plane or the plane is behind it.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera);
};

}  // namespace engine
