#pragma once
// Lets unscaled time pass on the virtual clock in steps the frame loop accepts (one frame is
// capped at the maximum delta time).

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace ptest {

inline void RunFor(float seconds) {
    const float step = engine::Time::maximumDeltaTime() / 2;
    for (float left = seconds; left > 0; left -= step)
        engine::World::Step(std::min(step, left));
}

}  // namespace ptest
