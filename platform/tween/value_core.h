/*
 * Drives a value of type T from a captured start to an end, with the arithmetic supplied by
 * ValueTraits for that type. ApplyFrom or Startup, whichever runs first, fixes start_ and end_;
 * Apply then blends them by eased progress and passes the result to the setter.
 */
#pragma once
// Tweens of a value read and written through a getter and a setter. Internal to the library.

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "tween/tweener_core.h"

namespace tween::detail {

// How each value type blends, adds (relative end values) and steps (incremental loops).
template <class T>
struct ValueTraits {
    // Progress outside 0 to 1 extrapolates, so an overshooting ease really passes the end: from 0
    // to 10 at 1.1 gives 11.
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    // `value` moved on by `loops` times the change from `from` to `to`.
    static T Step(const T& value, const T& from, const T& to, int loops) {
        return value + (to - from) * static_cast<float>(loops);
    }
};

template <>
struct ValueTraits<int> {
    static int Lerp(int a, int b, float t) {
        // The difference is taken in double so that far-apart ints do not overflow, and the result
        // is rounded rather than cut: 0 to 10 at 0.26 is 2.6 and gives 3.
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static int Step(int value, int from, int to, int loops) { return value + (to - from) * loops; }
};

template <>
struct ValueTraits<engine::Color> {
    using Color = engine::Color;
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    static Color Add(const Color& a, const Color& b) { return a + b; }
    static Color Step(const Color& value, const Color& from, const Color& to, int loops) {
        float k = static_cast<float>(loops);
        return {value.r + (to.r - from.r) * k, value.g + (to.g - from.g) * k,
                value.b + (to.b - from.b) * k, value.a + (to.a - from.a) * k};
    }
};

template <>
struct ValueTraits<engine::Quaternion> {
    using Quaternion = engine::Quaternion;
    // Spherical blend along the shorter arc; t may leave [0, 1] (overshooting eases).
    static Quaternion Lerp(const Quaternion& a, Quaternion b, float t) {
        float d = Quaternion::Dot(a, b);
        // A quaternion and its negation are the same rotation; flipping b picks the shorter way
        // round.
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        float wa = 1 - t, wb = t;
        // For nearly equal rotations the sine approaches 0 and the division would become unstable,
        // so the plain linear weights stay, and normalizing restores unit length.
        if (d < 0.9995f) {
            float theta = std::acos(std::min(d, 1.0f));
            float s = std::sin(theta);
            wa = std::sin((1 - t) * theta) / s;
            wb = std::sin(t * theta) / s;
        }
        return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                          a.w * wa + b.w * wb)
            .normalized();
    }
    // A relative rotation turns on from the start.
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static Quaternion Step(const Quaternion& value, const Quaternion& from, const Quaternion& to,
                           int loops) {
        // The change is taken in the frame of `from`, so that from * delta equals to. It must
        // therefore be multiplied on the right.
        Quaternion delta = Quaternion::Inverse(from) * to, out = value;
        for (int i = 0; i < loops; ++i)
            out = out * delta;
        return out.normalized();
    }
};

template <class T>
class ValueCore final : public TweenerCore {
  public:
    using Traits = ValueTraits<T>;

    ValueCore(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : TweenerCore(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          endValue_(endValue) {}

    // Reverses the run: with a current value of 10 and an end value of 4 it goes from 4 to 10, or
    // from 14 to 10 when relative.
    bool ApplyFrom() override {
        T current = getter_();
        start_ = relative ? Traits::Add(current, endValue_) : endValue_;
        end_ = current;
        // Keeps Startup from capturing again; the getter would by then return the start value just
        // written.
        captured_ = true;
        setter_(start_);
        return true;
    }

  protected:
    // Reads the start here rather than in the constructor, so changes made to the value before
    // this point count. Setting relative afterwards has no effect.
    void Startup() override {
        if (captured_) return;
        start_ = getter_();
        end_ = relative ? Traits::Add(start_, endValue_) : endValue_;
        captured_ = true;
    }

    void Apply(float eased, int loop) override {
        // Both ends move on by the whole change per finished loop: from 0 to 10, loop 2 runs from
        // 20 to 30, so halfway shows 25.
        if (loopType == LoopType::Incremental && loop > 0) {
            setter_(Traits::Lerp(Traits::Step(start_, start_, end_, loop),
                                 Traits::Step(end_, start_, end_, loop), eased));
            return;
        }
        setter_(Traits::Lerp(start_, end_, eased));
    }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    // The end value as given by the caller; start_ and end_ hold the resolved range.
    T endValue_;
    T start_{}, end_{};
    bool captured_ = false;
};

}  // namespace tween::detail
