/*
 * Holds an on/off value and mirrors it in the alpha of a graphic. Code changes it through the
 * setters, clicks through OnPointerClick, and both store the value and update the graphic before
 * listeners run.
 */
#include "engine/ui/ui_toggle.h"

#include "engine/core/world.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOnWithoutNotify(!isOn_);
    InvokeAsListenersOwners(onValueChanged_, isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    Graphic* g = graphic();
    if (!g) return;
    Color tint = g->tint();
    // Only the alpha is replaced, so the graphic keeps its own colour.
    tint.a = isOn_ ? 1.0f : 0.0f;
    g->SetTint(tint);
}

}  // namespace engine
