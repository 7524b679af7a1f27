/*
 * Fades a canvas group between two alpha values as a panel extension. Appear and Disappear each
 * wrap one tween between StartSequence and FinishSequence, and without a canvas group they warn
 * and start no sequence.
 */
#include "presentation/fade_panel_extension.h"

#include "engine/core/log.h"
#include "engine/ui/ui_canvas_group.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::PanelSystem {

void FadePanelExtension::Initialize(IPanel* owner) {
    if (!BeginInitialize(owner)) return;
    // The group starts at the end value of the matching fade, so a panel hidden at the start has
    // the full way to go on its first show.
    if (canvasGroup)
        canvasGroup->SetAlpha(isVisibleAtStart ? appearFade : disappearFade);
    else
        engine::Log::Warning(name() + ": a fade extension needs a canvas group on its object");
    isInitialized = true;
}

void FadePanelExtension::Appear(std::optional<float>, std::optional<float> duration) {
    if (!canvasGroup) {
        engine::Log::Warning(name() + ": no canvas group to fade; the show ends at once");
        return;
    }
    auto sequence = StartSequence(true, appearDelay);
    // A passed duration replaces the extension's own even when it is 0; only an absent one falls
    // back to appearDuration.
    sequence.Append(tween::DOFade(canvasGroup.get(), appearFade, duration.value_or(appearDuration))
                        .SetEase(appearEase)
                        .SetId(InstanceID()));
    FinishSequence(sequence, true);
}

void FadePanelExtension::Disappear(std::optional<float> delay, std::optional<float> duration) {
    if (!canvasGroup) {
        engine::Log::Warning(name() + ": no canvas group to fade; the hide ends at once");
        return;
    }
    // Here a passed delay does count, unlike in Appear.
    auto sequence = StartSequence(false, delay.value_or(disappearDelay));
    sequence.Append(
        tween::DOFade(canvasGroup.get(), disappearFade, duration.value_or(disappearDuration))
            .SetEase(disappearEase)
            .SetId(InstanceID()));
    FinishSequence(sequence, false);
}

}  // namespace Lumoworks::PanelSystem
