#pragma once
// Visibility, view angles and points on planes at a depth in front of a camera.

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_canvas.h"

namespace Lumoworks::CameraExtensions {

// In front of the camera and inside its viewport; false without a camera or a transform.
bool CanSee(const engine::Camera* camera, const engine::Transform* target);
bool CanSee(const engine::Camera* camera, engine::Vector3 point);
// The horizontal and vertical angles, in radians, of the view ray through the viewport point.
engine::Vector2 ViewportPointToAngle(const engine::Camera* camera, engine::Vector2 viewportCord);
// The world point at depth zDepth along the view ray through the viewport point.
engine::Vector3 ViewportToWorldPlanePoint(const engine::Camera* camera, float zDepth,
                                          engine::Vector2 viewportCord);
// The same for a screen point, which the main camera turns into a viewport point. The zero
// vector without a camera or a main camera.
engine::Vector3 ScreenToWorldPlanePoint(const engine::Camera* camera, float zDepth,
                                        engine::Vector3 screenCoord);
// The world point on the canvas's plane under worldPos as the camera sees it: the screen point
// cast onto the canvas's rectangle with the canvas's own world camera. The canvas's position when
// that cast misses the plane; the zero vector without a camera or a canvas rectangle.
engine::Vector3 WorldToScreenSpace(const engine::Camera* camera, const engine::Canvas* targetCanvas,
                                   engine::Vector3 worldPos);
// atan(tan(angle) * proportion), in degrees.
float AngleProportion(float angle, float proportion);
// The point's z in the camera's local space.
float CameraToPointDepth(const engine::Camera* cam, engine::Vector3 point);

}  // namespace Lumoworks::CameraExtensions
