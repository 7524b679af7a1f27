/*
 * Computes a damped follow position, then a damped aim from that position, and lays noise over the
 * result. The camera's own transform holds the pose between frames, so it is both the start of
 * each step and its output.
 */
#include "vcam/virtual_camera.h"

#include <cmath>

namespace vcam {

using engine::Quaternion;
using engine::Vector3;

namespace {
// The share of the remaining gap to close this frame.
float DampFraction(float damping, float deltaTime) {
    if (damping <= 0) return 1.0f;
    if (deltaTime <= 0) return 0.0f;
    // The power is the share of the gap left over, which makes damping independent of the frame
    // rate: with damping 1, a 0.5 s step closes 90%, and two of them close 99%.
    return 1.0f - std::pow(0.01f, deltaTime / damping);
}
}  // namespace

Noise& VirtualCamera::AddNoise() {
    if (!noise_) noise_.emplace();
    return *noise_;
}

CameraState VirtualCamera::ComputeState(float deltaTime, bool continuous) {
    engine::Transform* self = transform();
    Vector3 position = self->position();
    Quaternion rotation = self->rotation();

    if (engine::Transform* follow = Follow.get()) {
        Vector3 wanted = Binding == BindingMode::LockToTarget
                             ? follow->position() + follow->rotation() * FollowOffset
                             : follow->position() + FollowOffset;
        position = continuous
                       ? Vector3::Lerp(position, wanted, DampFraction(FollowDamping, deltaTime))
                       : wanted;
    }
    engine::Transform* lookAt = LookAt.get();
    if (lookAt && Aim == AimMode::LookAt) {
        Vector3 direction = lookAt->position() - position;
        if (direction.sqrMagnitude() > 1e-10f) {
            Quaternion wanted = Quaternion::LookRotation(direction);
            rotation = continuous ? Quaternion::Slerp(rotation, wanted,
                                                      DampFraction(AimDamping, deltaTime))
                                  : wanted;
        }
    }
    // Stored before the noise is added; otherwise each frame's shake would feed into the next
    // frame's damping.
    self->SetPositionAndRotation(position, rotation);

    CameraState state{position, rotation, Lens};
    if (noise_) {
        noise_->Advance(deltaTime);
        noise_->Apply(state);
    }
    return state;
}

}  // namespace vcam
