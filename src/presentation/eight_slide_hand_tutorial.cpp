/*
 * Plays a hand tutorial by setting the speed of a child animator: 0 holds it still, and
 * PlayHandAnimation starts it.
 */
#include "presentation/eight_slide_hand_tutorial.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Lumoworks::TutorialSystem {

void EightSlideHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    duration = 1.5f;
    scale = 1;
    rotation = 0;
    delayBetweenLoops = 0.5f;
    textOffset = {0, -250};
    if (auto* controller = AnimationController()) controller->SetSpeed(0);
}

void EightSlideHandTutorial::PlayHandAnimation(bool /*isFirst*/) {
    if (!ResetHandContainer()) return;
    SetHandAlphas(1, kShadowAlpha);
    if (RectTransform()) RectTransform()->SetAnchoredPosition(AppearPosition());
    engine::Animator* controller = AnimationController();
    if (!controller) {
        engine::Log::Warning(name() + ": no animation controller to draw the figure eight");
        return;
    }
    // Tested before the division below; a duration of 0 has no finite speed and a negative one
    // would give a negative speed.
    if (duration <= 0) {
        engine::Log::Warning(name() + ": a figure eight needs a positive duration; it stays still");
        controller->SetSpeed(0);
        return;
    }
    // The default 1.5 seconds gives a speed of about 0.67. A loop lasts exactly the duration when
    // the clip is one second long at speed 1.
    controller->SetSpeed(1 / duration);
}

engine::Animator* EightSlideHandTutorial::AnimationController() {
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
    return animator.get();
}

}  // namespace Lumoworks::TutorialSystem
