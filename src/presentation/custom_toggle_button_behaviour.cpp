/*
 * Mirrors a toggle button's state in a ball, a background and two labels. Awake finds the button,
 * OnEnable subscribes to its on and off events, and Start draws the current state without motion.
 * Each event then goes through Animate, which moves the same parts to the same end values that
 * Show sets at once.
 */
#include "presentation/custom_toggle_button_behaviour.h"

#include "tween/transform_tweens.h"
#include "tween/tweens.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::UISystem {

namespace {
void SetAlpha(engine::Text* text, float alpha) {
    if (!text) return;
    engine::Color c = text->color();
    c.a = alpha;
    text->SetColor(c);
}
}  // namespace

void CustomToggleButtonBehaviour::Awake() {
    toggleButton = GetComponent<BaseToggleButton>();
}

void CustomToggleButtonBehaviour::Start() {
    // The events report only changes, so the state the button already has must be read and drawn
    // here.
    if (toggleButton) Show(toggleButton->ToggleState());
}

void CustomToggleButtonBehaviour::OnEnable() {
    if (!toggleButton) return;
    onToken = toggleButton->OnToggleOnEvent().Subscribe(
        lifetime(), [this] { AnimateOn(kAnimationDuration, kAnimationDelay); });
    offToken = toggleButton->OnToggleOffEvent().Subscribe(
        lifetime(), [this] { AnimateOff(kAnimationDuration, kAnimationDelay); });
}

void CustomToggleButtonBehaviour::OnDisable() {
    if (!toggleButton) return;
    toggleButton->OnToggleOnEvent().Unsubscribe(onToken);
    toggleButton->OnToggleOffEvent().Unsubscribe(offToken);
}

void CustomToggleButtonBehaviour::Show(bool on) {
    toggleState = on;
    // Every part is optional: a missing ball, place, background or label is left out and the
    // others still change.
    if (ball)
        if (engine::Transform* place = on ? ballOnPosition.get() : ballOffPosition.get())
            ball->SetLocalPosition(place->localPosition());
    if (background) background->SetColor(on ? onBackgroundColor : offBackgroundColor);
    SetAlpha(on ? onText.get() : offText.get(), 1);
    // The inactive label goes to fadeTextAmount, which at its default of 0 hides it completely.
    SetAlpha(on ? offText.get() : onText.get(), fadeTextAmount);
}

void CustomToggleButtonBehaviour::AnimateOn(float duration, float delay) {
    Animate(true, duration, delay);
}

void CustomToggleButtonBehaviour::AnimateOff(float duration, float delay) {
    Animate(false, duration, delay);
}

void CustomToggleButtonBehaviour::Animate(bool on, float duration, float delay) {
    toggleState = on;
    // A switch flipped again while it moves goes on from where it is.
    tween::Tweens::Kill(*this);
    // Each tween below carries this component as its id, which is what lets the Kill above find
    // them on the next flip. A tween added without it would go on beside its successor.
    if (background)
        tween::DOColor(background.get(), on ? onBackgroundColor : offBackgroundColor, duration)
            .SetDelay(delay)
            .SetId(*this);
    if (ball)
        if (engine::Transform* place = on ? ballOnPosition.get() : ballOffPosition.get())
            tween::DOLocalMove(ball.get(), place->localPosition(), duration)
                .SetEase(tween::Ease::OutCubic)
                .SetDelay(delay)
                .SetId(*this);
    // The labels finish before the ball and the background: with the default 0.2 seconds they fade
    // for 0.13, so after the 0.05 delay they are done at 0.18 and the rest at 0.25.
    const float fade = duration * 0.65f;
    if (engine::Text* lit = on ? onText.get() : offText.get())
        tween::DOFade(lit, 1, fade).SetDelay(delay).SetId(*this);
    if (engine::Text* dim = on ? offText.get() : onText.get())
        tween::DOFade(dim, fadeTextAmount, fade).SetDelay(delay).SetId(*this);
}

}  // namespace Lumoworks::UISystem
