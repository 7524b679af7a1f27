/*
 * Builds one transform tween from authored settings and passes the component's control calls on to
 * it. Every control call goes through Made, which creates the tween on first use and afterwards
 * returns the same handle. The made_ flag guards this: it freezes the settings and, once set in
 * OnDestroy, stops a new tween from being created.
 */
#include "tween/tween_animation.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace tween {

void TweenAnimation::SetSettings(TweenAnimationSettings settings) {
    if (made_) {
        engine::Log::WarningF("TweenAnimation on '{}': its tween is made; the settings stay",
                              name());
        return;
    }
    settings_ = std::move(settings);
}

// Makes the bare tween from property, value and duration; Made adds the other settings. Scale
// leaves the switch for the final return, so every path returns a tween.
Tween TweenAnimation::Build() {
    engine::Transform* t = transform();
    const TweenAnimationSettings& s = settings_;
    switch (s.property) {
        case TweenProperty::Position:
            return DOMove(t, s.value, s.duration);
        case TweenProperty::LocalPosition:
            return DOLocalMove(t, s.value, s.duration);
        case TweenProperty::Rotation:
            return DORotate(t, s.value, s.duration, s.rotateMode);
        case TweenProperty::LocalRotation:
            return DOLocalRotate(t, s.value, s.duration, s.rotateMode);
        case TweenProperty::Scale:
            break;
    }
    return DOScale(t, s.value, s.duration);
}

// Relative is set before From, since From fixes the start and end values immediately. Only the By
// mode is relative: a local x of 2 with a value of 3 ends at 5, where To ends at 3.
Tween& TweenAnimation::Made() {
    if (made_) return tween_;
    // Set before building, so a call that comes back in meanwhile does not build a second tween.
    made_ = true;
    const TweenAnimationSettings& s = settings_;
    tween_ = Build()
                 .SetEase(s.ease)
                 .SetDelay(s.delay)
                 .SetLoops(s.loops, s.loopType)
                 .SetRelative(s.mode == TweenValueMode::By)
                 .SetAutoKill(false);
    if (!s.id.empty()) tween_.SetId(s.id);
    if (s.mode == TweenValueMode::From) tween_.From();
    if (!s.autoPlay) tween_.Pause();
    return tween_;
}

// Does nothing when an earlier control call already made the tween, so a Pause made before the
// start still holds.
void TweenAnimation::Start() {
    Made();
}

void TweenAnimation::Play() {
    Made().Play();
}

void TweenAnimation::Pause() {
    Made().Pause();
}

void TweenAnimation::Restart() {
    Made().Restart();
}

void TweenAnimation::Rewind() {
    Made().Rewind();
}

void TweenAnimation::Complete() {
    Made().Complete();
}

void TweenAnimation::OnDestroy() {
    made_ = true;  // no tween after this one
    // If no tween was ever made, the handle is empty and this does nothing.
    tween_.Kill();
}

}  // namespace tween
