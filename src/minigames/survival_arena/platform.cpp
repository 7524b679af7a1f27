/*
 * Runs a tile's moves as tweens: its own rise and sink, the blink of its top, and the turn and
 * lift of its fence. Init has to come first, as it finds the fence and the top material that the
 * later calls work on. Each call first kills the tweens under its target's id, so it takes over
 * from a move still running on the same target. After Init, the two state flags change only in
 * completion callbacks.
 */
#include "minigames/survival_arena/platform.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "tasks/routine.h"
#include "tween/material_tweens.h"
#include "tween/transform_tweens.h"
#include "tween/tweens.h"

namespace Lumoworks::MiniGames::SurvivalArena {

void Platform::Init() {
    isActive = true;
    engine::Transform* tile = transform();
    fenceTransform = tile->childCount() > 0 ? tile->GetChild(0) : nullptr;
    if (fenceTransform)
        isFenceActive = fenceTransform->gameObject()->activeSelf();
    else
        engine::Log::Error("Platform " + name() + " has no fence child; its fence stays as it is");
    auto* renderer = GetComponent<engine::Renderer>();
    std::vector<std::shared_ptr<engine::Material>> materials =
        renderer ? renderer->materials() : std::vector<std::shared_ptr<engine::Material>>{};
    topMaterial = materials.size() > 1 ? materials[1] : nullptr;
    if (!topMaterial)
        engine::Log::Error("Platform " + name() + " has no top material; it does not blink");
}

// The tile counts as inactive until the rise completes, so code that reads the state should wait
// for the returned task.
tasks::Task<> Platform::Show(float duration) {
    engine::Transform* tile = transform();
    tween::Tweens::Kill(*tile);
    engine::Ref<Platform> self(this);
    tween::Tween rise = tween::DOLocalMoveY(tile, 0, duration)
                            .SetEase(tween::Ease::OutQuart)
                            .SetId(*tile)
                            .SetTarget(*this)
                            .OnComplete([self] {
                                if (self) self->isActive = true;
                            });
    return tasks::BindTo(*this, rise.AwaitCompletion());
}

// The reverse of Show: the tile still counts as active while it sinks.
tasks::Task<> Platform::Hide(float duration) {
    engine::Transform* tile = transform();
    tween::Tweens::Kill(*tile);
    engine::Ref<Platform> self(this);
    tween::Tween sink = tween::DOLocalMoveY(tile, kHiddenLocalY, duration)
                            .SetEase(tween::Ease::OutBack)
                            .SetId(*tile)
                            .SetTarget(*this)
                            .OnComplete([self] {
                                if (self) self->isActive = false;
                            });
    return tasks::BindTo(*this, sink.AwaitCompletion());
}

// With a duration of 0.5 and 4 loops the blink lasts 2 seconds: there, back, there, back.
tasks::Task<> Platform::Blink(float duration, int loop) {
    // A finished task lets a caller that awaits the blink go straight on to its next step.
    if (!topMaterial) return tasks::CompletedTask();
    tween::Tweens::Kill(*topMaterial);
    tween::Tween blink = tween::DOColor(topMaterial, blinkColor, duration)
                             .SetEase(tween::Ease::InCirc)
                             .SetLoops(loop, tween::LoopType::Yoyo)
                             .SetId(*topMaterial)
                             .SetTarget(*this);
    return tasks::BindTo(*this, blink.AwaitCompletion());
}

tasks::Task<> Platform::ShowFence(float duration) {
    engine::Transform* fence = fenceTransform.get();
    if (!fence) return tasks::CompletedTask();
    // The turn and the lift share the fence as their id, so the kill has to come before both are
    // made; placed between them it would drop the turn.
    tween::Tweens::Kill(*fence);
    tween::DOLocalRotate(fence, {0, 90, 0}, duration).SetId(*fence).SetTarget(*this);
    engine::Ref<Platform> self(this);
    // The fence is an object of its own, so it gets its own Ref, checked apart from the
    // platform's.
    engine::Ref<engine::GameObject> fenceObject(fence->gameObject());
    // From() makes the given value the start, so the fence runs from -3 up to the local Y it has
    // when this tween is made.
    tween::Tween raise = tween::DOLocalMoveY(fence, kFenceLoweredLocalY, duration)
                             .From()
                             .SetEase(tween::Ease::OutBack)
                             .SetId(*fence)
                             .SetTarget(*this)
                             .OnStart([fenceObject] {
                                 if (fenceObject) fenceObject->SetActive(true);
                             })
                             .OnComplete([self] {
                                 if (self) self->isFenceActive = true;
                             });
    // Only the lift is awaited; the turn was given the same duration and runs beside it.
    return tasks::BindTo(*this, raise.AwaitCompletion());
}

tasks::Task<> Platform::HideFence(float duration) {
    engine::Transform* fence = fenceTransform.get();
    if (!fence) return tasks::CompletedTask();
    tween::Tweens::Kill(*fence);
    tween::DOLocalRotate(fence, {0, -90, 0}, duration).SetId(*fence).SetTarget(*this);
    engine::Ref<Platform> self(this);
    engine::Ref<engine::GameObject> fenceObject(fence->gameObject());
    tween::Tween lower = tween::DOLocalMoveY(fence, 0, duration)
                             .From()
                             .SetEase(tween::Ease::OutBack)
                             .SetId(*fence)
                             .SetTarget(*this)
                             .OnComplete([self, fenceObject] {
                                 // Switched off only on completion, so the fence stays visible
                                 // while it moves.
                                 if (fenceObject) fenceObject->SetActive(false);
                                 if (self) self->isFenceActive = false;
                             });
    return tasks::BindTo(*this, lower.AwaitCompletion());
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
