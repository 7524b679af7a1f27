#pragma once
// A tween of one value over a fixed duration: the timeline maps to eased progress, the kinds
// below turn progress into values. Internal to the library.

#include "engine/core/log.h"
#include "tween/core.h"

namespace tween::detail {

// A negative (or NaN) duration is taken as 0, with a warning.
inline float CheckedDuration(float duration) {
    if (duration >= 0) return duration;
    engine::Log::WarningF("Tweens: a duration of {} s is taken as 0", duration);
    return 0;
}

class TweenerCore : public Core {
  public:
    explicit TweenerCore(float duration) : Core(false), duration_(duration) {}

    double LoopDuration() const override { return duration_; }
    // Makes the tween run from its end value to the current one, showing the end value at
    // once; false for kinds that have no end value.
    virtual bool ApplyFrom() { return false; }

  protected:
    // Shows the eased progress of loop `loop`.
    virtual void Apply(float eased, int loop) = 0;

    void Render(int loop, double time) override {
        float t = duration_ > 0 ? static_cast<float>(time / duration_) : 1.0f;
        if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
        Apply(EaseAt(t), loop);
    }
    void RewindContent() override { Render(0, 0); }

  private:
    float duration_;
};

}  // namespace tween::detail
