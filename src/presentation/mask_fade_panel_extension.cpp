/*
 * Plays the show and hide of an overlay made of three images: they fade in while two of them
 * shrink to normal size, and fade out while those two grow to 40 times that size. Each direction
 * takes a sequence from StartSequence, fills it at fixed times and hands it to FinishSequence,
 * ignoring the delay and duration passed in. Every tween carries the instance's id, and an image
 * that is not set just leaves its tweens out.
 */
#include "presentation/mask_fade_panel_extension.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/ui_rect_transform.h"
#include "tween/transform_tweens.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::PanelSystem {

using tween::Ease;

void MaskFadePanelExtension::Initialize(IPanel* owner) {
    // When the base refuses, nothing here is touched and isInitialized keeps its value.
    if (!BeginInitialize(owner)) return;
    if (!loadingImage || !coloredLoadingImage || !backgroundImage)
        engine::Log::Warning(name() +
                             ": the mask fade needs its three images; the missing ones "
                             "do not animate");
    for (auto* image : {loadingImage.get(), coloredLoadingImage.get()})
        if (image) image->transform()->SetLocalScale(engine::Vector3::one());
    if (rectTransform) rectTransform->SetAnchoredPosition({0, 0});
    isInitialized = true;
}

void MaskFadePanelExtension::Appear(std::optional<float>, std::optional<float>) {
    auto sequence = StartSequence(true, 0);
    const int id = InstanceID();
    if (loadingImage)
        sequence.Insert(0, tween::DOScale(loadingImage->transform(), engine::Vector3::one(), 0.4f)
                               .SetEase(Ease::OutSine)
                               .SetId(id));
    if (coloredLoadingImage) {
        sequence.Insert(
            0, tween::DOScale(coloredLoadingImage->transform(), engine::Vector3::one(), 0.4f)
                   .SetEase(Ease::OutSine)
                   .SetId(id));
        // Starts late and ends last, at 0.3 + 0.25 = 0.55 s, which is the length of the whole
        // show.
        sequence.Insert(0.3f, tween::DOFade(coloredLoadingImage.get(), 1, 0.25f).SetId(id));
    }
    if (backgroundImage)
        sequence.Insert(0, tween::DOFade(backgroundImage.get(), 1, 0.2f).SetId(id));
    sequence.InsertCallback(0.55f, [] {});  // the show lasts 0.55 s whatever is missing
    FinishSequence(sequence, true);
}

void MaskFadePanelExtension::Disappear(std::optional<float>, std::optional<float>) {
    auto sequence = StartSequence(false, 0);
    const int id = InstanceID();
    // Follows the coloured image by 0.2 s and ends at 0.2 + 0.6 = 0.8 s, the length of the hide.
    if (loadingImage)
        sequence.Insert(
            0.2f,
            tween::DOScale(loadingImage->transform(), 40.0f, 0.6f).SetEase(Ease::InSine).SetId(id));
    if (coloredLoadingImage) {
        sequence.Insert(0, tween::DOScale(coloredLoadingImage->transform(), 40.0f, 0.6f)
                               .SetEase(Ease::InSine)
                               .SetId(id));
        sequence.Insert(0.1f, tween::DOFade(coloredLoadingImage.get(), 0, 0.25f).SetId(id));
    }
    // Stays until 0.4 s and is gone at 0.6 s, before the last zoom ends.
    if (backgroundImage)
        sequence.Insert(0.4f, tween::DOFade(backgroundImage.get(), 0, 0.2f).SetId(id));
    sequence.InsertCallback(0.8f, [] {});  // the hide lasts 0.8 s whatever is missing
    FinishSequence(sequence, false);
}

}  // namespace Lumoworks::PanelSystem
