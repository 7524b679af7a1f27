/*
 * Shakes a camera state from a clock that its owner advances.
 */
#include "vcam/noise.h"

namespace vcam {

void Noise::Advance(float deltaTime) {
    // Adding up scaled steps keeps the wave from jumping when FrequencyGain changes.
    time_ += deltaTime * FrequencyGain;
}

void Noise::Apply(CameraState& state) const {
    if (!NoiseProfile || AmplitudeGain == 0) return;
    engine::Vector3 offset = NoiseProfile->PositionNoise.Evaluate(time_) * AmplitudeGain;
    engine::Vector3 turn = NoiseProfile->OrientationNoise.Evaluate(time_) * AmplitudeGain;
    // Uses the rotation before the turn below, so the order matters.
    state.Position += state.Rotation * offset;
    state.Rotation = state.Rotation * engine::Quaternion::Euler(turn);
}

}  // namespace vcam
