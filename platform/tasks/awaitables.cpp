/*
 * Builds the frame-loop waits as FrameWait values that differ in condition, immediate check and
 * end-of-frame flag. Deadlines are fixed when the function is called, not when the result is
 * awaited.
 */
#include "tasks/awaitables.h"

#include <algorithm>

#include "engine/core/time.h"

namespace tasks {

using engine::Time;

FrameWait NextFrame(CancellationToken token) {
    return FrameWait(nullptr, std::move(token), false, false);
}

FrameWait Frames(int frames, CancellationToken token) {
    // At frame 10, both Frames(0) and Frames(1) aim for frame 11.
    int target = Time::frameCount() + std::max(1, frames);
    return FrameWait([target] { return Time::frameCount() >= target; }, std::move(token), false,
                     false);
}

FrameWait Seconds(float seconds, CancellationToken token) {
    double end = Time::timeAsDouble() + seconds;
    // The tolerance absorbs rounding in summed frame times: an end of 2.0 is reached at 1.9999995
    // instead of one frame later.
    return FrameWait([end] { return Time::timeAsDouble() + 1e-6 >= end; }, std::move(token), false,
                     false);
}

FrameWait SecondsUnscaled(float seconds, CancellationToken token) {
    double end = Time::unscaledTimeAsDouble() + seconds;
    return FrameWait([end] { return Time::unscaledTimeAsDouble() + 1e-6 >= end; }, std::move(token),
                     false, false);
}

FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return FrameWait(std::move(condition), std::move(token), true, false);
}

FrameWait WaitWhile(std::function<bool()> condition, CancellationToken token) {
    // The condition is negated, so FrameWait has only "ready when true" to handle.
    return FrameWait([c = std::move(condition)] { return !c(); }, std::move(token), true, false);
}

FrameWait EndOfFrame(CancellationToken token) {
    return FrameWait(nullptr, std::move(token), false, true);
}

}  // namespace tasks
