#pragma once
// A shine that sweeps across the loading bar: from start to end (horizontal anchored positions)
// over traverseDuration, then a pause of loopDelay, again and again until its object is destroyed.

#include "engine/core/component.h"

namespace Lumoworks::Framework {

class ProgressBarShineEffect : public engine::Component {
  public:
    static constexpr const char* kTag = "ProgressBarShineEffect";

    float start = -320;
    float end = 320;
    // Seconds of game time.
    float traverseDuration = 0.75f;
    float loopDelay = 0.15f;

    void Start() override;
};

}  // namespace Lumoworks::Framework
