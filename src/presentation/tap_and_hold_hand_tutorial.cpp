/*
 * Builds one press-and-hold pass as a tween sequence and starts the next pass when that sequence
 * completes; a pass for which ResetHandContainer returns false ends the loop. A pass presses the
 * hand, shakes its container while the circle grows, then releases the hand and shrinks the
 * circle. Under Restart the pass also fades the hand in and out, while otherwise the hand stays
 * visible.
 */
#include "presentation/tap_and_hold_hand_tutorial.h"

#include "core/ienumerable_extensions.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::TutorialSystem {

namespace {
constexpr float kShakeStrength = 30;  // degrees about z
constexpr int kShakeVibrato = 4;
constexpr float kShakeRandomness = 90;
constexpr engine::Vector2 kCircleHeldSize{60, 60};
constexpr float kCircleGrowSeconds = 4;
constexpr float kCircleGrowSecondsRestart = 2;
}  // namespace

void TapAndHoldHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    repeatType = TutorialSystem::RepeatType::PingPong;
    duration = 2;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.5f;
}

void TapAndHoldHandTutorial::PlayHandAnimation(bool isFirst) {
    if (!ResetHandContainer()) return;
    // Tweens left on the images are stopped before new ones start, and the circle goes back to
    // zero size so that the growth starts from nothing.
    if (handImage) tween::Tweens::Kill(*handImage);
    engine::RectTransform* circle = circleImage ? circleImage->rectTransform() : nullptr;
    if (circleImage) tween::Tweens::Kill(*circleImage);
    if (circle) circle->SetSizeDelta({0, 0});
    engine::Vector2 position = IEnumerableExtensions::GetRandom(appearPositions);
    tween::Sequence sequence = NewHandSequence();
    if (!isFirst) AppendStep(sequence, {MovePanel(position, delayBetweenLoops)});
    bool restart = repeatType == TutorialSystem::RepeatType::Restart;
    if (restart)
        AppendStep(sequence, {FadeImage(handImage, 1, kFadeSeconds),
                              FadeImage(shadowImage, kShadowAlpha, kFadeSeconds)});
    else
        SetHandAlphas(1, kShadowAlpha);
    // The pressed size is relative to scale, so the release step below brings the images back to
    // scale itself; with the default scale of 1 it equals kPressFactor.
    float pressed = kPressFactor * scale;
    AppendStep(sequence, {ScaleImage(handImage, pressed, kShortSeconds),
                          ScaleImage(shadowImage, pressed, kShortSeconds),
                          MoveShadow(kShadowPressed, kShortSeconds)});
    // Without a circle image grow stays an empty tween and is still passed to the step, as shrink
    // is below. The growth has its own time, 4 s or 2 s under Restart, whatever duration says.
    tween::Tween grow;
    if (circle)
        grow = tween::DOSizeDelta(circle, kCircleHeldSize,
                                  restart ? kCircleGrowSecondsRestart : kCircleGrowSeconds)
                   .SetEase(tween::Ease::OutQuad);
    AppendStep(sequence, {tween::DOShakeRotation(handContainer.get(), duration,
                                                 engine::Vector3(0, 0, kShakeStrength),
                                                 kShakeVibrato, kShakeRandomness, true),
                          grow});
    tween::Tween shrink =
        circle ? tween::DOSizeDelta(circle, {0, 0}, kShortSeconds) : tween::Tween();
    AppendStep(sequence, {ScaleImage(handImage, scale, kShortSeconds),
                          ScaleImage(shadowImage, scale, kShortSeconds), shrink,
                          MoveShadow(kShadowReleased, kShortSeconds)});
    if (restart)
        AppendStep(sequence, {FadeImage(handImage, 0, kFadeSeconds),
                              FadeImage(shadowImage, 0, kFadeSeconds)});
    sequence.OnComplete([this] { PlayHandAnimation(false); });
}

}  // namespace Lumoworks::TutorialSystem
