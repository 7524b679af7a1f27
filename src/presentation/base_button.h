#pragma once
// The base of the game's buttons: click, press and release sounds, a haptic pulse and a log line
// on top of the engine button on the same object.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_pointer_events.h"

namespace Lumoworks::UISystem {

class BaseButton : public engine::Component,
                   public engine::IPointerClickHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
  public:
    // Editor-set.
    std::string description;
    bool playClickSound = true;
    bool playDownSound = true;
    bool playUpSound = true;
    bool triggerHaptic = true;
    bool logEvent = true;
    engine::Event<> onPointerClickEvent;
    engine::Event<> onPointerDownEvent;
    engine::Event<> onPointerUpEvent;

    // The description, or the type's name when it is empty.
    std::string Description() const;
    // The engine button's own flag; false without an engine button.
    bool IsInteractable() const;
    void SetIsInteractable(bool isInteractable);
    engine::Event<>& OnPointerClickEvent() { return onPointerClickEvent; }
    engine::Event<>& OnPointerDownEvent() { return onPointerDownEvent; }
    engine::Event<>& OnPointerUpEvent() { return onPointerUpEvent; }

    // Sound and haptic also when not interactable; the log line and the event only when it is.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    virtual void SetActive(bool isActive);
    virtual void SetInteractable(bool isInteractable);
    virtual void PlaySound();
    virtual void TriggerHaptic();
    virtual void LogEvent();

    void Awake() override;

  protected:
    BaseButton() = default;

  private:
    engine::Ref<engine::Button> button;
};

}  // namespace Lumoworks::UISystem
