/*
 * Animates both sides of the rectangle to one length, appearSize or disappearSize. Initialize sets
 * the starting size, then each Appear or Disappear opens a sequence with its delay, appends the
 * size tween and hands the sequence to FinishSequence. The tweens carry InstanceID as their id.
 */
#include "presentation/rect_size_panel_extension.h"

#include "engine/core/log.h"
#include "engine/ui/ui_rect_transform.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::PanelSystem {

void RectSizePanelExtension::Initialize(IPanel* owner) {
    if (!BeginInitialize(owner)) return;
    float side = isActiveAtStart ? appearSize : disappearSize;
    // A tween of duration 0 sets the size without a visible animation.
    if (rectTransform)
        tween::DOSizeDelta(rectTransform.get(), {side, side}, 0).SetId(InstanceID());
    else
        engine::Log::Warning(name() + ": a size extension needs a rectangle transform");
    // Also set without a rectangle transform; Appear and Disappear then return at once.
    isInitialized = true;
}

void RectSizePanelExtension::Appear(std::optional<float> delay, std::optional<float> duration) {
    if (!rectTransform) return;
    // A delay passed in wins over the field even when it is 0; only an absent one falls back to
    // appearDelay.
    auto sequence = StartSequence(true, delay.value_or(appearDelay));
    sequence.Append(tween::DOSizeDelta(rectTransform.get(), {appearSize, appearSize},
                                       duration.value_or(appearDuration))
                        .SetEase(appearEase)
                        .SetId(InstanceID()));
    FinishSequence(sequence, true);
}

void RectSizePanelExtension::Disappear(std::optional<float> delay, std::optional<float> duration) {
    if (!rectTransform) return;
    auto sequence = StartSequence(false, delay.value_or(disappearDelay));
    sequence.Append(tween::DOSizeDelta(rectTransform.get(), {disappearSize, disappearSize},
                                       duration.value_or(disappearDuration))
                        .SetEase(disappearEase)
                        .SetId(InstanceID()));
    FinishSequence(sequence, false);
}

}  // namespace Lumoworks::PanelSystem
