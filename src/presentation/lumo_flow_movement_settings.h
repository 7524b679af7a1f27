#pragma once
// The two ways a flying piece can travel to its target.

#include <optional>

#include "engine/core/math.h"
#include "tween/ease.h"

namespace Lumoworks::LumoFlow {

// A wobbling flight: each frame a fixed step towards the target, bent by a direction whose
// weight fades out.
struct DistortedMovementSettings {
    engine::Vector2 DistortionDirection;
    float DistortionMagnitude = 1;
    // Seconds over which the distortion fades to nothing; 0.1 or less keeps it unchanged.
    float DistortionFadeTime = 1;
    // Canvas units per second at 60 frames per second.
    float Speed = 1000;
    // Seconds before the piece appears.
    float Delay = 0;
};

// A spread in a direction, then a tween to the target.
struct TwoStepMovementSettings {
    float Delay = 0;
    float SpreadTime = 1;
    float SpreadMinSpeed = 25;
    float SpreadMaxSpeed = 100;
    float MoveTime = 1;
    engine::Vector2 SpreadDirection;
    // Unset: the tween library's default ease.
    std::optional<tween::Ease> SpreadEaseType;
    std::optional<tween::Ease> MoveEaseType;
};

}  // namespace Lumoworks::LumoFlow
