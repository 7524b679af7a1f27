#pragma once
// Holds the on-screen loop to the target frame rate: after each frame it sleeps until the next
// frame is due (vsync may already have waited for most of it). A loop that falls behind starts
// afresh rather than rushing to catch up.

#include <chrono>

namespace render_gl {

class FramePacer {
  public:
    // The application's target frame rate, or 60 when it sets none.
    static int TargetFrameRate();

    void Wait();

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point next_ = Clock::now();
};

}  // namespace render_gl
