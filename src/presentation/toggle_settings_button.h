#pragma once
// The toggle that folds the settings area out and in: the icon turns half a turn and the area
// grows or shrinks; an open area folds in by itself after a while.

#include "engine/core/math.h"
#include "engine/ui/ui_rect_transform.h"
#include "presentation/base_toggle_button.h"
#include "tasks/routine.h"
#include "tween/tween.h"

namespace Lumoworks::UISystem {

class ToggleSettingsButton : public BaseToggleButton {
  public:
    // Editor-set.
    engine::Ref<engine::RectTransform> iconTransform;
    engine::Ref<engine::RectTransform> parentTransform;
    float animDuration = 0.3f;
    float autoCloseWaitTime = 5;
    engine::Vector2 minSize{128, 128};
    engine::Vector2 maxSize{128, 256};

    // Closes when open, else opens; then the base button click, the event of the new state and
    // the look.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Only when closed; folds in again after autoCloseWaitTime seconds of game time.
    void Open();
    // Only when open; the pending fold-in is cancelled.
    void Close();

  private:
    // Half a turn of the icon by degrees about its z axis, and the area to the size.
    void Animate(float degrees, engine::Vector2 size);
    tasks::Task<> AutoClose();

    tasks::Routine autoCloseRoutine;
    tween::Tween iconTween;
    tween::Tween sizeTween;
};

}  // namespace Lumoworks::UISystem
