/*
 * Turns the time spent in a blend into the new camera's share: elapsed time becomes clamped
 * progress, which the blend style then shapes.
 */
#include "vcam/camera_blend.h"

#include "engine/core/math.h"

namespace vcam {

float BlendDefinition::Weight(float progress) const {
    float t = engine::Mathf::Clamp01(progress);
    switch (Style) {
        case BlendStyle::Cut:
            return 1.0f;
        case BlendStyle::Linear:
            return t;
        case BlendStyle::EaseInOut:
            return engine::Mathf::SmoothStep(0.0f, 1.0f, t);
    }
    return t;
}

float CameraBlend::Progress() const {
    // A blend time of zero or less counts as finished, which also avoids dividing by zero.
    return Definition.Time > 0 ? engine::Mathf::Clamp01(TimeInBlend / Definition.Time) : 1.0f;
}

}  // namespace vcam
