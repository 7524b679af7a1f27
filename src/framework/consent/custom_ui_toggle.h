#pragma once
// The consent popup's animated switch, over the engine's toggle on the same object: the midground
// shows the on or off sprite, the background blends between the on and off colours, and every
// change of the toggle is passed on through OnValueChanged.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/io/resources.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_toggle.h"
#include "tasks/routine.h"

namespace Lumoworks::Framework::Consent {

class CustomUIToggle : public engine::Component {
  public:
    static constexpr float kChangeDuration = 0.2f;
    static constexpr float kChangeDelay = 0.05f;

    // Raised with the toggle's new value, after the change animation has started.
    engine::Event<bool> OnValueChanged;

    engine::Ref<engine::Image> midground;
    engine::Ref<engine::Image> background;
    engine::SpriteRef onSprite;
    engine::SpriteRef offSprite;
    engine::Color onBG = engine::Color32(234, 250, 231, 255);
    engine::Color offBG = engine::Color32(243, 243, 243, 255);

    // Sets the toggle without raising its change, and the look without animation.
    void Initialize(bool isOn);
    // The on sprite at once; after the delay (game time) the background blends from the off to
    // the on colour over the duration.
    void SetOn(float duration, float delay);
    // The same towards off.
    void SetOff(float duration, float delay);

    void Start() override;

  private:
    engine::Toggle* toggle();
    void OnToggleChanged(bool isOn);
    void Animate(const engine::SpriteRef& sprite, engine::Color from, engine::Color to,
                 float duration, float delay);
    void SetBackground(engine::Color color);

    engine::Ref<engine::Toggle> _toggle;
    tasks::Routine backgroundRoutine;
};

}  // namespace Lumoworks::Framework::Consent
