/*
 * Open and Close flip the toggle state first, then animate, refresh the look and start or stop the
 * timer that closes the area. Each returns at once if the state is already the wanted one, so a
 * click, a direct call and the timer can meet without turning the icon twice.
 */
#include "presentation/toggle_settings_button.h"

#include <cmath>

#include "tasks/awaitables.h"
#include "tween/transform_tweens.h"
#include "tween/value_tweens.h"

namespace Lumoworks::UISystem {

void ToggleSettingsButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (eventData.button != engine::PointerButton::Left) return;
    if (ToggleState())
        Close();
    else
        Open();
    // The state has already changed here, so the events below report the new one: a click on a
    // closed toggle raises onToggleOnEvent.
    BaseButton::OnPointerClick(eventData);
    if (ToggleState())
        onToggleOnEvent.Invoke();
    else
        onToggleOffEvent.Invoke();
    UpdateButton();
}

void ToggleSettingsButton::Open() {
    if (ToggleState()) return;
    SetToggleState(true);
    Animate(-180, maxSize);
    UpdateButton();
    // Bound to this toggle: it dies with it.
    autoCloseRoutine = tasks::StartRoutine(*this, AutoClose());
}

void ToggleSettingsButton::Close() {
    if (!ToggleState()) return;
    SetToggleState(false);
    Animate(180, minSize);
    UpdateButton();
    autoCloseRoutine.Stop();
}

tasks::Task<> ToggleSettingsButton::AutoClose() {
    co_await tasks::Seconds(autoCloseWaitTime);
    Close();
}

void ToggleSettingsButton::Animate(float degrees, engine::Vector2 size) {
    // A turn still under way ends first, so the icon always rests on whole half turns.
    iconTween.Kill(true);
    if (iconTransform)
        iconTween = tween::DOLocalRotate(iconTransform.get(), {0, 0, degrees}, animDuration,
                                         tween::RotateMode::Beyond360)
                        .SetRelative();
    // Unlike the turn, the resize stops where it is: the target size is absolute, so a close at
    // height 200 shrinks from 200 to 128.
    sizeTween.Kill();
    if (engine::RectTransform* rect = parentTransform.get())
        sizeTween =
            tween::To<engine::Vector2>([rect] { return rect->sizeDelta(); },
                                       [rect](engine::Vector2 v) {
                                           rect->SetSizeDelta({std::round(v.x), std::round(v.y)});
                                       },
                                       size, animDuration)
                .SetTarget(*rect);
}

}  // namespace Lumoworks::UISystem
