#pragma once
// The brain on the real camera's object: once a frame (in the camera-brain phase) it makes the
// highest-priority enabled virtual camera live (ties to the most recently enabled), blends from
// the previous pose to it, and puts the result on its transform and camera.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "vcam/camera_blend.h"
#include "vcam/camera_state.h"
#include "vcam/virtual_camera_base.h"

namespace vcam {

class CameraBrain : public engine::Component {
  public:
    // Used on every change of the live camera; the first live camera is cut to.
    BlendDefinition DefaultBlend;
    // Blend and update cameras on unscaled time instead of game time.
    bool IgnoreTimeScale = false;

    // The live virtual camera, as of the last camera-brain phase; null when none.
    VirtualCameraBase* ActiveVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blend_.has_value(); }
    // The running blend; null when not blending.
    const CameraBlend* ActiveBlend() const { return blend_ ? &*blend_ : nullptr; }
    // Raised with (from, to) when a camera goes live; from is null when none was live before
    // (or it is gone).
    engine::Event<VirtualCameraBase*, VirtualCameraBase*>& cameraActivated() {
        return cameraActivated_;
    }

    void OnEnable() override;
    void OnDisable() override;

  private:
    // The camera-brain phase: every enabled brain, in the order they were enabled.
    static void UpdateAll();
    void UpdateBrain();
    void Apply(const CameraState& state);

    engine::Ref<VirtualCameraBase> active_;
    bool hadLive_ = false;  // a camera was live in the last update (it may be gone since)
    std::optional<CameraBlend> blend_;
    CameraState blendStart_;
    CameraState applied_;
    engine::Event<VirtualCameraBase*, VirtualCameraBase*> cameraActivated_;
};

}  // namespace vcam
