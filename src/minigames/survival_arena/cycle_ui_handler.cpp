/*
 * Switches the pip between its three images by hiding them all and then showing the wanted one; an
 * animated completion swaps the image from the start callback of a scale punch.
 */
#include "minigames/survival_arena/cycle_ui_handler.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"

namespace Lumoworks::MiniGames::SurvivalArena {

void CycleUIHandler::HideAllImages() {
    for (const auto& image : {completeImage, currentImage, emptyImage})
        if (image) image->gameObject()->SetActive(false);
}

void CycleUIHandler::Show(engine::Image* image) {
    HideAllImages();
    if (image) image->gameObject()->SetActive(true);
}

void CycleUIHandler::SetEmpty() {
    Show(emptyImage.get());
}

void CycleUIHandler::SetCurrent() {
    Show(currentImage.get());
}

void CycleUIHandler::SetComplete(bool playAnimation) {
    // Ends an earlier punch of this pip, found by the same id, before a new one starts.
    tween::Tweens::Kill(GetInstanceID());
    if (!playAnimation) {
        Show(completeImage.get());
        return;
    }
    // The callback may run after the pip is gone, so it holds a Ref to test.
    engine::Ref<CycleUIHandler> self(this);
    tween::DOPunchScale(transform(), {kPunchScale, kPunchScale, kPunchScale}, kPunchDuration,
                        kPunchVibrato, kPunchElasticity)
        .SetRelative()
        .SetId(GetInstanceID())
        .OnStart([self] {
            if (self) self->Show(self->completeImage.get());
        });
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
