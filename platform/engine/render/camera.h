#pragma once
// Cameras: projection of world points to the viewport and the screen, rays back into the world,
// and the view frustum.
//
// A camera looks along its transform's +z with +y up (left-handed). Viewport points have x and y
// in [0, 1] inside the view and z = the distance along the camera's forward; screen points are
// the same in pixels. The camera fills the whole screen.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the view's height in world units, for an orthographic camera.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Cameras of greater depth draw later.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // A base camera draws the scene; the overlay cameras of its stack draw over it in order.
    enum class RenderType { Base, Overlay };
    RenderType renderType() const { return renderType_; }
    void SetRenderType(RenderType type) { renderType_ = type; }
    std::vector<Ref<Camera>>& cameraStack() { return cameraStack_; }

    // Width over height: the screen's unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane, away from the camera.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // For the renderer, in OpenGL conventions: the camera space looks along -z, and the
    // projection maps the view onto the clip cube [-1, 1]^3.
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;

    // Left, right, bottom, top, near, far; normals point into the view.
    std::array<Plane, 6> CalculateFrustumPlanes() const;
    // True when the box lies inside the planes or crosses one (a box that misses the frustum
    // only near a corner may still pass).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);

    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Every enabled camera on an active object.
    static std::vector<Camera*> allCameras();

  private:
    // The camera's pose without its scale.
    Matrix4x4 cameraToWorld() const;
    // Half the view's width and height at distance 1 (perspective) or in world units
    // (orthographic).
    Vector2 halfExtents() const;

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    RenderType renderType_ = RenderType::Base;
    std::vector<Ref<Camera>> cameraStack_;
    std::optional<float> aspect_;
};

}  // namespace engine
