#pragma once
// Toggles: a click while interactable flips isOn, each onValueChanged listener run as the code of
// the object it was subscribed with; the graphic (a check mark) shows while on.

#include "engine/core/event.h"
#include "engine/ui/ui_selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& onValueChanged() { return onValueChanged_; }
    // Shown (tint alpha 1) while on, hidden (tint alpha 0) while off. Give it a graphic other
    // than the target graphic, whose tint the transition sets.
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

  private:
    void ShowGraphic();

    bool isOn_ = true;
    Event<bool> onValueChanged_;
    Ref<Graphic> graphic_;
};

}  // namespace engine
