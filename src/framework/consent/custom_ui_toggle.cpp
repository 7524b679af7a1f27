/*
 * Keeps a switch's sprite and background colour in step with the engine toggle beside it. A change
 * of the toggle arrives in OnToggleChanged, which starts the animation and then raises
 * OnValueChanged. Animate swaps the sprite at once and hands the colour to the Blend coroutine,
 * held in backgroundRoutine so that a later change can stop it.
 */
#include "framework/consent/custom_ui_toggle.h"

#include "engine/core/time.h"
#include "tasks/awaitables.h"

namespace Lumoworks::Framework::Consent {

namespace {

tasks::Task<> Blend(engine::Ref<engine::Image> image, engine::Color from, engine::Color to,
                    float duration, float delay) {
    if (delay > 0) co_await tasks::Seconds(delay);
    float elapsed = 0;
    // At 0.06 s a frame, a 0.2 s blend passes 0.3, 0.6, 0.9 and 1.2, so the last step overshoots.
    // The assignment after the loop sets the exact end colour, and it alone runs when the duration
    // is 0.
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        if (image) image->SetColor(engine::Color::Lerp(from, to, elapsed / duration));
        co_await tasks::NextFrame();
    }
    if (image) image->SetColor(to);
}

}  // namespace

void CustomUIToggle::Start() {
    if (engine::Toggle* t = toggle())
        t->onValueChanged().Subscribe(lifetime(), [this](bool isOn) { OnToggleChanged(isOn); });
}

void CustomUIToggle::Initialize(bool isOn) {
    if (engine::Toggle* t = toggle()) t->SetIsOnWithoutNotify(isOn);
    // A blend still running would paint over the colour set below.
    backgroundRoutine.Stop();
    if (midground) midground->SetSprite(isOn ? onSprite : offSprite);
    SetBackground(isOn ? onBG : offBG);
}

void CustomUIToggle::SetOn(float duration, float delay) {
    Animate(onSprite, offBG, onBG, duration, delay);
}

void CustomUIToggle::SetOff(float duration, float delay) {
    Animate(offSprite, onBG, offBG, duration, delay);
}

void CustomUIToggle::OnToggleChanged(bool isOn) {
    if (isOn)
        SetOn(kChangeDuration, kChangeDelay);
    else
        SetOff(kChangeDuration, kChangeDelay);
    OnValueChanged.Invoke(isOn);
}

void CustomUIToggle::Animate(const engine::SpriteRef& sprite, engine::Color from, engine::Color to,
                             float duration, float delay) {
    if (midground) midground->SetSprite(sprite);
    // Two blends would write to the same image in turn, so the old one ends before the new one
    // starts.
    backgroundRoutine.Stop();
    backgroundRoutine = tasks::StartRoutine(*this, Blend(background, from, to, duration, delay));
}

engine::Toggle* CustomUIToggle::toggle() {
    if (!_toggle) _toggle = GetComponent<engine::Toggle>();
    return _toggle.get();
}

void CustomUIToggle::SetBackground(engine::Color color) {
    if (background) background->SetColor(color);
}

}  // namespace Lumoworks::Framework::Consent
