/*
 * Builds one tap as a tween sequence: the press, the release and, under Restart, a fade at either
 * end. Its completion calls PlayHandAnimation(false), so taps follow one another until
 * ResetHandContainer returns false. The press scales the whole container rather than the separate
 * images, so the hand's parts shrink together.
 */
#include "presentation/tap_hand_tutorial.h"

#include "tween/transform_tweens.h"

namespace Lumoworks::TutorialSystem {

void TapHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    repeatType = TutorialSystem::RepeatType::PingPong;
    ease = tween::Ease::InOutSine;
    duration = 0.3f;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.3f;
}

void TapHandTutorial::PlayHandAnimation(bool isFirst) {
    if (!ResetHandContainer()) return;
    engine::Vector2 position = AppearPosition();
    tween::Sequence sequence = NewHandSequence();
    // The first pass has no move step; later ones begin by moving to the position taken above,
    // with delayBetweenLoops (0.3 by default) as the time given.
    if (!isFirst) AppendStep(sequence, {MovePanel(position, delayBetweenLoops)});
    bool restart = repeatType == TutorialSystem::RepeatType::Restart;
    if (restart)
        AppendStep(sequence, {FadeImage(handImage, 1, kFadeSeconds),
                              FadeImage(shadowImage, kShadowAlpha, kFadeSeconds)});
    else
        SetHandAlphas(1, kShadowAlpha);
    AppendStep(sequence,
               {tween::DOScale(handContainer.get(), kPressFactor * scale, duration).SetEase(ease),
                MoveShadow(kShadowPressed, kShortSeconds)});
    AppendStep(sequence, {tween::DOScale(handContainer.get(), scale, duration).SetEase(ease),
                          MoveShadow(kShadowReleased, kShortSeconds)});
    if (restart)
        AppendStep(sequence, {FadeImage(handImage, 0, kFadeSeconds),
                              FadeImage(shadowImage, 0, kFadeSeconds)});
    sequence.OnComplete([this] { PlayHandAnimation(false); });
}

}  // namespace Lumoworks::TutorialSystem
