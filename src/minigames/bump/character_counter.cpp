/*
 * Pushes a new pair of counts to the display in one call. SetCountText writes both labels, then
 * replaces the running ring and punch tweens with new ones, and last spawns the optional burst.
 * Each reference is checked on its own, so a display with only some parts set still updates those
 * it has.
 */
#include "minigames/bump/character_counter.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tween/transform_tweens.h"
#include "tween/ui_tweens.h"

namespace Lumoworks::MiniGames::Bump {

namespace {

constexpr float kFillDuration = 0.5f;
constexpr float kPunchScale = 1.25f;
constexpr float kPunchHalf = 0.1f;  // seconds out, and as many back
constexpr float kBurstLifetime = 2;

}  // namespace

// Both counts become floats before the division, so 5 of 20 gives 0.25 where integer division
// would give 0.
float CharacterCounter::FillAmountCalculate(int totalCount, int targetCount) const {
    if (totalCount == 0) return 1;
    return static_cast<float>(targetCount) / static_cast<float>(totalCount);
}

void CharacterCounter::SetCountText(int totalCount, int targetCount) {
    if (targetCountText) targetCountText->SetText("/" + std::to_string(targetCount));
    if (totalCountText) totalCountText->SetText(std::to_string(totalCount));

    // Killed before its replacement starts, so quick successive changes never leave two tweens
    // driving the same fill.
    fillImageSequence.Kill();
    if (fillImage)
        fillImageSequence =
            tween::NewSequence()
                .Append(tween::DOFillAmount(fillImage.get(),
                                            FillAmountCalculate(totalCount, targetCount),
                                            kFillDuration)
                            .SetEase(tween::Ease::OutBack))
                .SetTarget(*this);

    // A punch cut off midway may leave the label enlarged; the new one still ends at scale 1, so
    // repeated changes do not add up.
    circleSequence.Kill();
    if (totalCountText) {
        engine::Transform* label = totalCountText->transform();
        circleSequence =
            tween::NewSequence()
                .Append(
                    tween::DOScale(label, kPunchScale, kPunchHalf).SetEase(tween::Ease::OutQuad))
                .Append(tween::DOScale(label, 1.0f, kPunchHalf).SetEase(tween::Ease::OutQuad))
                .SetTarget(*this);
    }

    // The burst comes last, so returning here skips nothing else.
    if (!countChangeParticlePrefab) return;
    engine::GameObject* burst =
        engine::Instantiate(countChangeParticlePrefab, countChangeParticleParent.get());
    if (!burst) return;
    if (auto* particles = burst->GetComponentInChildren<engine::ParticleSystem>())
        particles->Play();
    engine::Destroy(burst, kBurstLifetime);
}

}  // namespace Lumoworks::MiniGames::Bump
