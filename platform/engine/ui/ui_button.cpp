#include "engine/ui/ui_button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    onClick_.Invoke();
}

}  // namespace engine
