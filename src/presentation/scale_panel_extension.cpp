/*
 * Animates the panel's local scale between two stored values, with a sequence opened and finished
 * by the base class around one scale tween.
 */
#include "presentation/scale_panel_extension.h"

#include "engine/core/transform.h"
#include "tween/transform_tweens.h"

namespace Lumoworks::PanelSystem {

void ScalePanelExtension::Initialize(IPanel* owner) {
    // When the base declines, neither the scale nor the flag is touched.
    if (!BeginInitialize(owner)) return;
    transform()->SetLocalScale(isVisibleAtStart ? appearScale : disappearScale);
    isInitialized = true;
}

void ScalePanelExtension::Appear(std::optional<float>, std::optional<float> duration) {
    auto sequence = StartSequence(true, appearDelay);
    // A passed duration replaces the stored one: 0.3 gives a 0.3-second tween, nullopt gives
    // appearDuration.
    sequence.Append(tween::DOScale(transform(), appearScale, duration.value_or(appearDuration))
                        .SetEase(appearEase)
                        .SetId(InstanceID()));
    FinishSequence(sequence, true);
}

void ScalePanelExtension::Disappear(std::optional<float> delay, std::optional<float> duration) {
    auto sequence = StartSequence(false, delay.value_or(disappearDelay));
    sequence.SetEase(disappearEase);
    sequence.Append(
        tween::DOScale(transform(), disappearScale, duration.value_or(disappearDuration))
            .SetId(InstanceID()));
    FinishSequence(sequence, false);
}

}  // namespace Lumoworks::PanelSystem
