/*
 * Builds one tween sequence per play: an optional press, the slide, then an ending that depends on
 * the repeat type. Restart fades the hand in and out and builds a fresh sequence from the
 * completion callback. Other repeat types show the hand at once and let a single sequence run back
 * and forth. Positions are reset before the sequence is built, so each play begins at the panel.
 */
#include "presentation/slide_hand_tutorial.h"

#include "tween/transform_tweens.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::TutorialSystem {

namespace {
constexpr float kFadeOutDelay = 0.2f;
}

void SlideHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    repeatType = TutorialSystem::RepeatType::PingPong;
    duration = 0.5f;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.5f;
    HasTapAnimation = true;
    To = {200, 0};
    ease = tween::Ease::InOutSine;
}

void SlideHandTutorial::PlayHandAnimation(bool /*isFirst*/) {
    if (!ResetHandContainer()) return;
    engine::Vector2 panelPosition =
        RectTransform() ? RectTransform()->anchoredPosition() : engine::Vector2();
    handContainer->SetAnchoredPosition({0, 0});
    if (textArea && textArea->rectTransform())
        textArea->rectTransform()->SetAnchoredPosition(
            {(To.x - panelPosition.x) * 0.5f + textOffset.x, textOffset.y});
    if (shadowImage && shadowImage->rectTransform())
        shadowImage->rectTransform()->SetAnchoredPosition(kShadowReleased);

    tween::Sequence sequence = NewHandSequence();
    bool restart = repeatType == TutorialSystem::RepeatType::Restart;
    if (restart)
        AppendStep(sequence, {FadeImage(handImage, 1, kFadeSeconds),
                              FadeImage(shadowImage, kShadowAlpha, kFadeSeconds)});
    else
        SetHandAlphas(1, kShadowAlpha);
    if (HasTapAnimation) {
        tween::Tween press =
            tween::DOScale(handContainer.get(), kPressFactor * scale, kShortSeconds);
        if (!restart) press.SetEase(ease);
        AppendStep(sequence, {press, MoveShadow(kShadowPressed, kShortSeconds)});
    }
    // The container moves relative to the panel, so the panel's position is subtracted: To (200,
    // 0) with the panel at (50, 0) gives a slide to (150, 0).
    AppendStep(
        sequence,
        {tween::DOAnchorPos(handContainer.get(), To - panelPosition, duration).SetEase(ease)});
    if (restart) {
        sequence.AppendInterval(kFadeOutDelay);
        AppendStep(sequence, {FadeImage(handImage, 0, kFadeSeconds),
                              FadeImage(shadowImage, 0, kFadeSeconds)});
        sequence.OnComplete([this] { PlayHandAnimation(false); });
        return;
    }
    if (HasTapAnimation)
        AppendStep(sequence,
                   {tween::DOScale(handContainer.get(), scale, kShortSeconds).SetEase(ease),
                    MoveShadow(kShadowReleased, kShortSeconds)});
    // Yoyo runs every second pass backwards, which brings the hand home without a return step of
    // its own.
    sequence.SetLoops(-1, tween::LoopType::Yoyo);
}

}  // namespace Lumoworks::TutorialSystem
