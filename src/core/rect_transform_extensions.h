#pragma once
// Boxes, rectangles and visibility of UI rectangles. Main thread only: TransformBoundsTo reuses
// one scratch array of corners.

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect_transform.h"

namespace Lumoworks::RectTransformExtensions {

// The axis-aligned box, in target's local space, around the four world corners of source; empty
// bounds at the origin without a source or a target.
engine::Bounds TransformBoundsTo(const engine::RectTransform* source,
                                 const engine::Transform* target);
// A rectangle at the world position's x and y with the rectangle's width and height; an empty
// rectangle without a transform.
engine::Rect SimpleRect(const engine::RectTransform* t);
// How many of the four world corners have a screen point inside the screen. A corner behind the
// camera is not seen. A null camera stands for a screen-space overlay canvas, whose world points
// are screen pixels. 0 without a rectangle.
int CountCornersVisibleFrom(const engine::RectTransform* rect, const engine::Camera* camera);
// All four corners seen.
bool IsFullyVisibleFrom(const engine::RectTransform* rect, const engine::Camera* camera);
// At least one corner seen.
bool IsVisibleFrom(const engine::RectTransform* rect, const engine::Camera* camera);

}  // namespace Lumoworks::RectTransformExtensions
