#pragma once
// The doll's bar on the mini-game canvas: fills through green light and turns its caption to
// the red text as it fills; empties and turns back to the green text when the doll turns back.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "tween/ease.h"
#include "tween/sequence.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Lumoworks::MiniGames::RedLightGreenLight {

class RadarScrollBar : public engine::Component {
  public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Transform> textParent;  // flips between the captions
    engine::Ref<engine::GameObject> greenLightText;
    engine::Ref<engine::GameObject> redLightText;
    float maxScrollBarValue = 0;
    float currentScrollBarValue = 0;

    float CurrentScrollBarValue() const { return currentScrollBarValue; }
    // Clamped to [0, maxScrollBarValue].
    void SetCurrentScrollBarValue(float value);
    // The current value over the max (0 while the max is 0).
    float ScrollBarEndValueCalculate() const;

    void SetScrollBarForRedLight(float setMaxScrollBarValue, float duration, tween::Ease ease);
    void SetScrollBarForGreenLight(float setMaxScrollBarValue, float duration, tween::Ease ease);

  private:
    void Fill(float setMaxScrollBarValue, float duration, tween::Ease ease, bool red);
    void FlipCaption(bool red);

    tween::Sequence scrollBarSequence;
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
