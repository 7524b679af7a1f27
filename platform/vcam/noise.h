#pragma once
// A camera's noise channel: shakes its pose by a noise profile, scaled by two gains.

#include "vcam/camera_state.h"
#include "vcam/noise_settings.h"

namespace vcam {

class Noise {
  public:
    NoiseSettingsRef NoiseProfile;  // none: no shake
    float AmplitudeGain = 1.0f;     // 0: no shake
    float FrequencyGain = 1.0f;     // 0: the shake stands still

    // Moves the channel's own clock on by deltaTime times the frequency gain.
    void Advance(float deltaTime);
    // Offsets the position along the state's own axes and turns the rotation after it.
    void Apply(CameraState& state) const;
    // The channel's clock, in seconds of noise.
    float time() const { return time_; }

  private:
    float time_ = 0;
};

}  // namespace vcam
