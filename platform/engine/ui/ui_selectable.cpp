/*
 * Combines an own flag, the canvas groups above and a pressed flag into one tint on the target
 * graphic. Setters, pointer events and enabling end in UpdateTint, which picks the colour afresh
 * from the current state. LateUpdate repeats that every frame, so a change in a group above shows
 * without a notification.
 */
#include "engine/ui/ui_selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_canvas_group.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(transform());
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    UpdateTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    UpdateTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    pressed_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Unlike a press, a release is taken even while not interactable; otherwise a group blocked in
    // mid-press would leave pressed_ set.
    if (eventData.button != PointerButton::Left) return;
    pressed_ = false;
    UpdateTint();
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UpdateTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (transition_ == Transition::ColorTint)
        if (Graphic* g = targetGraphic()) g->SetTint(Color::white());
}

void Selectable::LateUpdate() {
    UpdateTint();
}

void Selectable::UpdateTint() {
    Graphic* g = targetGraphic();
    if (transition_ != Transition::ColorTint || !g || !isActiveAndEnabled()) return;
    // Disabled wins over pressed, so a press held while a group above blocks interaction shows
    // disabledColor.
    g->SetTint(!IsInteractable() ? colors_.disabledColor
               : pressed_        ? colors_.pressedColor
                                 : colors_.normalColor);
}

}  // namespace engine
