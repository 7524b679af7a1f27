#include "engine/ui/ui_button.h"

#include "engine/core/world.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    InvokeAsListenersOwners(onClick_);
}

}  // namespace engine
