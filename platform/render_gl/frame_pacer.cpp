/*
 * Each Wait moves a due time on by one frame and sleeps until then.
 */
#include "render_gl/frame_pacer.h"

#include <thread>

#include "engine/core/application.h"

namespace render_gl {

int FramePacer::TargetFrameRate() {
    int fps = engine::Application::targetFrameRate();
    return fps > 0 ? fps : 60;
}

void FramePacer::Wait() {
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / TargetFrameRate()));
    // Counted from the last due time, not from now, so that small oversleeps do not add up.
    next_ += frame;
    const auto now = Clock::now();
    if (next_ > now) {
        std::this_thread::sleep_until(next_);
    } else if (now - next_ > frame) {
        next_ = now;
    }
}

}  // namespace render_gl
