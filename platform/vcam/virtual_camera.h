#pragma once
// A virtual camera that sits at an offset from its Follow target and looks at its LookAt target,
// both with damping, with an optional noise channel on top.

#include <optional>

#include "engine/core/math.h"
#include "vcam/noise.h"
#include "vcam/virtual_camera_base.h"

namespace vcam {

// The frame of the follow offset.
enum class BindingMode {
    LockToTarget,  // the target's position and rotation
    World,         // the target's position, world axes
};

enum class AimMode {
    LookAt,        // turn towards the LookAt target
    KeepRotation,  // keep the camera's own rotation
};

class VirtualCamera : public VirtualCameraBase {
  public:
    // Body. Without a Follow target the camera stays where its transform is.
    BindingMode Binding = BindingMode::LockToTarget;
    engine::Vector3 FollowOffset{0, 0, -10};
    // Seconds to close 99% of the gap to the wanted position; 0 follows at once.
    float FollowDamping = 1.0f;

    // Aim. Without a LookAt target the camera keeps its rotation.
    AimMode Aim = AimMode::LookAt;
    // Seconds to close 99% of the turn to the target; 0 turns at once.
    float AimDamping = 0.5f;

    // The noise channel; null until one is added.
    Noise* noise() { return noise_ ? &*noise_ : nullptr; }
    // The channel, added (with no profile) when missing.
    Noise& AddNoise();

  protected:
    CameraState ComputeState(float deltaTime, bool continuous) override;

  private:
    std::optional<Noise> noise_;
};

}  // namespace vcam
