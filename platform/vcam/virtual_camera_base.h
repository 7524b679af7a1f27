#pragma once
// What every virtual camera shares: a priority, targets, a lens and the state it wants this
// frame. The brain makes the highest-priority enabled one live.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "vcam/camera_state.h"

namespace vcam {

class VirtualCameraBase : public engine::Component {
  public:
    int Priority = 10;
    engine::Ref<engine::Transform> Follow;
    engine::Ref<engine::Transform> LookAt;
    LensSettings Lens;

    // The pose and lens it wants, as of its last update.
    const CameraState& State() const { return state_; }
    // Brings the state up to this frame; later calls in the same frame do nothing. A camera just
    // enabled, or not updated in the previous frame, starts afresh (no damping from a stale pose).
    void UpdateCameraState(float deltaTime);

    // Grows each time a camera is enabled: the larger, the more recently enabled.
    uint64_t activationSequence() const { return activationSequence_; }
    // The enabled cameras on active objects; the list holds until the next call.
    static const std::vector<VirtualCameraBase*>& ActiveCameras();

    // Derived cameras that hook these call them too.
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The state for this frame. continuous: the camera was updated in the previous frame.
    virtual CameraState ComputeState(float deltaTime, bool continuous) = 0;

  private:
    CameraState state_;
    uint64_t activationSequence_ = 0;
    int lastUpdateFrame_ = -1;
};

}  // namespace vcam
