/*
 * Shows the images one at a time: StartCountDown scales each up while the one before it scales
 * down, after Init has set them all to zero scale.
 */
#include "minigames/survival_arena/count_down_ui_handler.h"

#include "engine/ui/ui_rect_transform.h"
#include "tasks/awaitables.h"
#include "tween/ease.h"
#include "tween/transform_tweens.h"

namespace Lumoworks::MiniGames::SurvivalArena {

namespace {

void ScaleTo(const engine::Ref<engine::RectTransform>& image, float scale,
             const engine::Object& id) {
    if (!image) return;
    tween::DOScale(image.get(), scale, CountDownUIHandler::kStepDuration)
        .SetEase(tween::Ease::OutCirc)
        .SetId(id);
}

}  // namespace

void CountDownUIHandler::Init() {
    for (const auto& image : countDownImages)
        if (image) image->SetLocalScale(engine::Vector3::zero());
}

tasks::Task<> CountDownUIHandler::StartCountDown() {
    engine::Ref<engine::RectTransform> previous;
    // A copy, because the loop is suspended between images and the member list might change
    // meanwhile.
    for (const auto& image : std::vector(countDownImages)) {
        if (previous) ScaleTo(previous, 0, *transform());
        ScaleTo(image, 1, *transform());
        previous = image;
        // An empty slot still takes its half second, so three slots last 1.5 s.
        co_await tasks::Seconds(kStepDuration);
    }
    if (previous) ScaleTo(previous, 0, *transform());
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
