#pragma once
// Buttons: raise onClick on a left click while interactable (itself and every canvas group above);
// each listener runs as the code of the object it was subscribed with.

#include "engine/core/event.h"
#include "engine/ui/ui_selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& eventData) override;

  private:
    Event<> onClick_;
};

}  // namespace engine
