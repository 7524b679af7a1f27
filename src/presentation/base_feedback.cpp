/*
 * Plays a feedback's whole show as one tween sequence: pop, wobble, then an exit. PreAppear builds
 * the sequence, its completion calls Disappear, and PostDisappear destroys the object. The
 * sequence carries the content rectangle as its id, which is how KillContentTweens finds it before
 * a new show, on spawn, on despawn and on destruction.
 */
#include "presentation/base_feedback.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/ui_canvas_group.h"
#include "tween/sequence.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::FeedbackSystem {

namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kWobbleDelay = 0.1f;
constexpr float kDriftSeconds = 0.5f;

}  // namespace

void BaseFeedback::OnSpawn() {
    KillContentTweens();
    SetDefaults();
}

void BaseFeedback::OnDespawn() {
    KillContentTweens();
    SetDefaults();
}

// Overwrites whatever the setters stored, so custom values must be set after Initialize or OnSpawn
// and before PreAppear reads them. Alpha returns to 1 because a fading exit leaves it at 0.
void BaseFeedback::SetDefaults() {
    if (engine::CanvasGroup* group = CanvasGroup()) group->SetAlpha(1);
    if (content) content->SetLocalScale(engine::Vector3::zero());
    duration = 0.25f;
    scale = 1;
    rotationAngle = 30;
    rotationRepeat = 5;
    appearPosition = {0, 0};
    disappearPosition = {0, 50};
    hasFadeOnDisappear = true;
}

void BaseFeedback::OnDestroy() {
    BasePanel::OnDestroy();
    KillContentTweens();
}

void BaseFeedback::Initialize() {
    BasePanel::Initialize();
    SetDefaults();
}

void BaseFeedback::PreAppear() {
    KillContentTweens();
    if (engine::Random::Range(0, 2) == 1) rotationAngle = -rotationAngle;
    if (engine::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition(appearPosition);
    if (!content) return;
    engine::RectTransform* target = content.get();
    tween::Sequence sequence = tween::NewSequence().SetId(*target);
    sequence.Append(tween::DOScale(target, scale, kPopSeconds).SetEase(tween::Ease::OutBack));
    // Runs alongside the pop: by default it ends at 0.1 + 0.125 = 0.225 s, within the pop's 0.25
    // s.
    sequence.Join(tween::DOLocalRotate(target, {0, 0, rotationAngle}, duration * 0.5f)
                      .SetDelay(kWobbleDelay)
                      .SetEase(tween::Ease::InOutSine));
    // Five loops of 0.25 s last 1.25 s. An odd count ends at -rotationAngle, an even one back at
    // rotationAngle.
    sequence.Append(tween::DOLocalRotate(target, {0, 0, -rotationAngle}, duration)
                        .SetLoops(rotationRepeat, tween::LoopType::Yoyo)
                        .SetEase(tween::Ease::InOutSine));
    if (hasFadeOnDisappear) {
        // Drift and fade start with the wobble, not after it, and by default take 0.5 s of its
        // 1.25 s.
        sequence.Join(tween::DOAnchorPos(target, disappearPosition, kDriftSeconds)
                          .SetEase(tween::Ease::OutSine));
        if (engine::CanvasGroup* group = CanvasGroup())
            sequence.Join(tween::DOFade(group, 0, kDriftSeconds));
    } else {
        sequence.Append(tween::DOLocalRotate(target, {0, 0, 0}, duration * 0.5f)
                            .SetEase(tween::Ease::InOutSine));
        sequence.Append(tween::DOScale(target, 0, kPopSeconds).SetEase(tween::Ease::InBack));
    }
    // The callback runs later, when the feedback may already be destroyed, so it tests a Ref
    // instead of using this.
    engine::Ref<BaseFeedback> self(this);
    sequence.OnComplete([self] {
        if (self) self->Disappear();
    });
}

void BaseFeedback::PostDisappear() {
    engine::Destroy(gameObject());
}

void BaseFeedback::KillContentTweens() {
    if (content) tween::Tweens::Kill(*content);
}

}  // namespace Lumoworks::FeedbackSystem
