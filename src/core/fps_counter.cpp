/*
 * Records each measured frame's rate in a ring and recomputes the average, highest and lowest over
 * the whole ring. The getters return the figures of the last Update that measured a frame.
 */
#include "core/fps_counter.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"

namespace Lumoworks {

void FPSCounter::Update() {
    // Changing the public frameRange drops the history and restarts from zeros. A range of 0 or
    // less becomes 1, which keeps the index and the division below valid.
    if (fpsBuffer.empty() || fpsBuffer.size() != static_cast<size_t>(frameRange)) {
        if (frameRange <= 0) frameRange = 1;
        fpsBuffer.assign(static_cast<size_t>(frameRange), 0);
        fpsBufferIndex = 0;
    }
    if (fpsBufferIndex < 0 || fpsBufferIndex >= frameRange) fpsBufferIndex = 0;
    // A frame that took no time has no rate: it is left out.
    const float duration = engine::Time::unscaledFrameDuration();
    if (duration <= 0) return;
    const double rate = 1.0 / duration;
    // Converting a double beyond int's range is undefined, so the rate is capped first.
    fpsBuffer[static_cast<size_t>(fpsBufferIndex)] = rate >= std::numeric_limits<int>::max()
                                                         ? std::numeric_limits<int>::max()
                                                         : static_cast<int>(rate);
    if (++fpsBufferIndex >= frameRange) fpsBufferIndex = 0;

    // 64 bits, because a few capped entries would overflow an int.
    int64_t sum = 0;
    int highest = 0;
    int lowest = std::numeric_limits<int>::max();
    for (int fps : fpsBuffer) {
        sum += fps;
        highest = std::max(highest, fps);
        lowest = std::min(lowest, fps);
    }
    averageFPS = static_cast<int>(sum / frameRange);
    highestFPS = highest;
    lowestFPS = lowest;
}

}  // namespace Lumoworks
