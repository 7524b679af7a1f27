#pragma once
// Opens the link under a tap on its text in the in-app browser.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_pointer_events.h"
#include "engine/ui/ui_text.h"

namespace Lumoworks::Framework {

class CustomLinkHandler : public engine::Component, public engine::IPointerClickHandler {
  public:
    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

  private:
    engine::Ref<engine::Text> text;
};

}  // namespace Lumoworks::Framework
