#pragma once
// What a virtual camera asks of the real one: a pose and a lens.

#include "engine/core/math.h"

namespace vcam {

struct LensSettings {
    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

struct CameraState {
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    LensSettings Lens;

    // Position and lens linearly, rotation spherically; t clamped to [0, 1].
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace vcam
