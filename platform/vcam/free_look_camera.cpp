/*
 * Steps both axes, places the camera on the orbit and turns it to its target, writing the pose to
 * its transform as well as returning it.
 */
#include "vcam/free_look_camera.h"

namespace vcam {

using engine::Quaternion;
using engine::Vector3;

Vector3 FreeLookCamera::OrbitOffset() const {
    float y = engine::Mathf::Clamp01(YAxis.Value);
    const Rig& low = y < 0.5f ? BottomRig : MiddleRig;
    const Rig& high = y < 0.5f ? MiddleRig : TopRig;
    // Each half of the Y range spans two rigs: with the default rigs, y = 0.75 gives t = 0.5,
    // height 3.5 and radius 2.375.
    float t = y < 0.5f ? y * 2.0f : (y - 0.5f) * 2.0f;
    float height = engine::Mathf::Lerp(low.Height, high.Height, t);
    float radius = engine::Mathf::Lerp(low.Radius, high.Radius, t);
    return Quaternion::AngleAxis(XAxis.Value, Vector3::up()) * Vector3(0, height, -radius);
}

CameraState FreeLookCamera::ComputeState(float deltaTime, bool /*continuous*/) {
    XAxis.Update(deltaTime);
    YAxis.Update(deltaTime);

    engine::Transform* self = transform();
    Vector3 position = self->position();
    Quaternion rotation = self->rotation();
    if (engine::Transform* follow = Follow.get()) position = follow->position() + OrbitOffset();
    if (engine::Transform* lookAt = LookAt.get()) {
        Vector3 direction = lookAt->position() - position;
        // A direction this short has no usable heading, so the rotation is kept.
        if (direction.sqrMagnitude() > 1e-10f) rotation = Quaternion::LookRotation(direction);
    }
    self->SetPositionAndRotation(position, rotation);
    return {position, rotation, Lens};
}

}  // namespace vcam
