#pragma once
// How the brain moves from one live camera to the next.

#include "engine/core/object.h"
#include "vcam/virtual_camera_base.h"

namespace vcam {

enum class BlendStyle {
    Cut,        // at once
    EaseInOut,  // slow at both ends
    Linear,
};

struct BlendDefinition {
    BlendStyle Style = BlendStyle::EaseInOut;
    float Time = 2.0f;  // seconds

    // The share of the new camera at the given progress (0..1).
    float Weight(float progress) const;
};

struct CameraBlend {
    engine::Ref<VirtualCameraBase> From;  // null when the outgoing camera is gone
    engine::Ref<VirtualCameraBase> To;
    BlendDefinition Definition;
    float TimeInBlend = 0;

    // 0 at the start, 1 when the blend time has passed.
    float Progress() const;
    float BlendWeight() const { return Definition.Weight(Progress()); }
    bool IsComplete() const { return TimeInBlend >= Definition.Time; }
};

}  // namespace vcam
