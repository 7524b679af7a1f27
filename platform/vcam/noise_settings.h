#pragma once
// A noise profile: a few sine waves per axis for the position and the rotation of a camera.
// Shared by every noise channel that uses it.

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace vcam {

struct NoiseSettings {
    struct Wave {
        float Frequency = 0;  // Hz
        float Amplitude = 0;  // units (position) or degrees (rotation)
    };
    struct Axes {
        std::vector<Wave> X, Y, Z;
        // The sum of each axis' waves at the time: amplitude * sin(2 pi frequency time).
        engine::Vector3 Evaluate(float time) const;
    };

    Axes PositionNoise;     // along the camera's own axes
    Axes OrientationNoise;  // about the camera's own axes
};
using NoiseSettingsRef = std::shared_ptr<const NoiseSettings>;

}  // namespace vcam
