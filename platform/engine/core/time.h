#pragma once
// Frame time: scaled and unscaled, the time scale, the frame count and the fixed step.

namespace engine {

class Time {
  public:
    // Scaled; inside a fixed step, the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    // The frame's unscaled length as the clock gave it (the virtual frame time, the wall clock's
    // measure, or the length a step was given), before the maximum delta caps it; 0 or more.
    static float unscaledFrameDuration();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    // 0 stops scaled time (and the fixed steps); unscaled time goes on.
    static float timeScale();
    static void SetTimeScale(float scale);
    // 1 in the first frame.
    static int frameCount();
    static bool inFixedTimeStep();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
};

}  // namespace engine
