/*
 * Keeps the busy flags of a panel animation in step with its tween sequence. StartSequence ends
 * whatever ran and raises one flag, the caller adds its tweens, and FinishSequence plays the
 * result. The flag falls when the sequence completes or is killed, which is what the owning panel
 * waits for.
 */
#include "presentation/base_panel_extension.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_canvas_group.h"
#include "engine/ui/ui_rect_transform.h"
#include "presentation/base_panel.h"
#include "tween/tweens.h"

namespace Lumoworks::PanelSystem {

bool BasePanelExtension::BeginInitialize(IPanel* owner) {
    if (isInitialized) return false;
    panel = owner ? owner : GetComponentInParent<BasePanel>(true);
    // Without a token Panel() returns null, so an owner that is not a component is not reported.
    if (auto* component = dynamic_cast<engine::Component*>(panel))
        panelLife = component->lifetime();
    canvasGroup = GetComponent<engine::CanvasGroup>();
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return true;
}

void BasePanelExtension::KillRunning() {
    // Raised before the kill, so callbacks of the old sequence, holding say 3 against 4 now,
    // cannot touch the flags of the next one.
    ++generation;
    tween::Tweens::Kill(InstanceID());
    isAppearing = false;
    isDisappearing = false;
}

tween::Callback BasePanelExtension::ClearWhenDone(bool appearing) {
    unsigned started = generation;
    // Held as a checked reference because the callback may run after the extension is destroyed.
    engine::Ref<BasePanelExtension> self(this);
    return [self, started, appearing] {
        if (!self || self->generation != started) return;
        (appearing ? self->isAppearing : self->isDisappearing) = false;
    };
}

tween::Sequence BasePanelExtension::StartSequence(bool appearing, float startDelay) {
    KillRunning();
    (appearing ? isAppearing : isDisappearing) = true;
    tween::Sequence sequence = tween::NewSequence();
    sequence.SetDelay(startDelay).SetId(InstanceID()).SetUpdate(true);
    // However the sequence ends (completed, or killed by anything), the flag it set goes.
    sequence.OnKill(ClearWhenDone(appearing));
    return sequence;
}

void BasePanelExtension::FinishSequence(const tween::Sequence& sequence, bool appearing) {
    sequence.AppendCallback(ClearWhenDone(appearing));
    sequence.Play();
}

}  // namespace Lumoworks::PanelSystem
