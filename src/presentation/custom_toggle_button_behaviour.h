#pragma once
// A switch look for the toggle button on the same object: a ball that slides between an on and an
// off place over a background that changes colour, and an on and an off label of which the
// inactive one is faded.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "presentation/base_toggle_button.h"

namespace Lumoworks::UISystem {

class CustomToggleButtonBehaviour : public engine::Component {
  public:
    // Editor-set.
    engine::Ref<engine::Transform> ball;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Transform> ballOnPosition;
    engine::Ref<engine::Transform> ballOffPosition;
    engine::Ref<engine::Text> onText;
    engine::Ref<engine::Text> offText;
    float fadeTextAmount = 0;
    engine::Color onBackgroundColor = engine::Color32(0xEA, 0xFA, 0xE7, 0xFF);
    engine::Color offBackgroundColor = engine::Color32(0xF3, 0xF3, 0xF3, 0xFF);

    static constexpr float kAnimationDuration = 0.2f;
    static constexpr float kAnimationDelay = 0.05f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // After the delay, the look of the state over the duration.
    void AnimateOn(float duration, float delay);
    void AnimateOff(float duration, float delay);

  private:
    // The look of the state at once.
    void Show(bool on);
    void Animate(bool on, float duration, float delay);

    engine::Ref<BaseToggleButton> toggleButton;
    bool toggleState = false;
    engine::EventToken onToken = 0;
    engine::EventToken offToken = 0;
};

}  // namespace Lumoworks::UISystem
