/*
 * Mixes two camera states field by field, leaving the lens to its own Lerp.
 */
#include "vcam/camera_state.h"

namespace vcam {

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    // The values fill the struct in declaration order; all are floats, so reordering the fields
    // would mix them up without an error.
    return {engine::Mathf::Lerp(a.FieldOfView, b.FieldOfView, t),
            engine::Mathf::Lerp(a.NearClipPlane, b.NearClipPlane, t),
            engine::Mathf::Lerp(a.FarClipPlane, b.FarClipPlane, t)};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {engine::Vector3::Lerp(a.Position, b.Position, t),
            engine::Quaternion::Slerp(a.Rotation, b.Rotation, t),
            LensSettings::Lerp(a.Lens, b.Lens, t)};
}

}  // namespace vcam
