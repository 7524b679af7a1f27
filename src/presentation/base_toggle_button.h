#pragma once
// A two-state game button: each click flips its state and shows the on or off look (a colour or
// a sprite on its icon, a text on its label, one of two objects).

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "presentation/base_button.h"

namespace Lumoworks::UISystem {

class BaseToggleButton : public BaseButton {
  public:
    // Editor-set.
    engine::Ref<engine::Image> buttonIcon;
    engine::Ref<engine::Text> buttonText;
    bool useColor = false;
    engine::Color enabledColor{1, 1, 1, 1};
    engine::Color disabledColor{1, 1, 1, 0.2f};
    bool useIcon = false;
    engine::SpriteRef enabledIcon;
    engine::SpriteRef disabledIcon;
    bool useText = false;
    std::string enabledText = "ON";
    std::string disabledText = "OFF";
    bool useObject = false;
    engine::Ref<engine::GameObject> enabledObject;
    engine::Ref<engine::GameObject> disabledObject;
    bool useEvent = false;  // not read by code
    engine::Event<> onToggleOnEvent;
    engine::Event<> onToggleOffEvent;

    engine::Event<>& OnToggleOnEvent() { return onToggleOnEvent; }
    engine::Event<>& OnToggleOffEvent() { return onToggleOffEvent; }
    bool IsButtonIconRequired() const { return (useIcon || useColor) && !buttonIcon; }
    bool IsButtonTextRequired() const { return useText && !buttonText; }

    virtual bool ToggleState() const { return toggleState; }
    virtual void SetToggleState(bool state) { toggleState = state; }
    // Stores the state, shows the parts of the look in use and updates it.
    virtual void Initialize(bool state);
    // Flips the state, raises the event of the new state and updates the look.
    virtual void OnToggle();
    virtual void UpdateButton();
    virtual void UpdateColor();
    virtual void UpdateIcon();
    virtual void UpdateText();
    virtual void UpdateObject();

    // The base click, then the toggle (also when the base click found it not interactable).
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The sound of the state at this moment: enabled or disabled, or inactive.
    void PlaySound() override;

  protected:
    BaseToggleButton() = default;

  private:
    bool toggleState = false;
};

}  // namespace Lumoworks::UISystem
