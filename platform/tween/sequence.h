#pragma once
// Sequences: tweens and callbacks laid out on one timeline. The sequence owns what it holds:
// its loops repeat the whole timeline, its ease shapes the whole timeline, and killing or
// completing it kills or completes its tweens. A sequence is built before it first plays.

#include "tween/tween.h"

namespace tween {

class Sequence : public TweenControl<Sequence> {
  public:
    // At the end of the timeline.
    Sequence Append(const Tween& tween) const;
    // At the same time as the tween appended, joined or inserted last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atTime, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    // Moves everything later by the interval.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float atTime, Callback callback) const;

    // The same sequence as a plain handle (to nest it, or keep it with other tweens).
    operator Tween() const;  // NOLINT: a sequence is a tween
};

// An empty sequence that plays from the next tween update.
Sequence NewSequence();

extern template class TweenControl<Sequence>;

}  // namespace tween
