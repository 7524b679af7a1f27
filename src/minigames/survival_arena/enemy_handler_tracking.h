#pragma once
// A drone that walks to a target transform, following it while it moves when told to, and fires
// when it arrives (if allowed), when its drawn interval has passed, or when it is stuck.

#include "minigames/survival_arena/enemy_handler_base.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class EnemyHandlerTracking : public EnemyHandlerBase {
  public:
    engine::Ref<engine::Transform> target;
    engine::Vector2 fireIntervalRange{3, 10};  // seconds: x the minimum, y the maximum
    bool canFireOnPathEnd = false;
    bool canTrackContinuously = false;
    float fireIntervalTimer = 0;            // seconds since the walk began
    float currentFireIntervalDuration = 0;  // drawn when the walk begins

    void SetTrackingTarget(engine::Transform* newTarget);
    void SetFireIntervalRange(engine::Vector2 range);
    void SetDnFireOnPathEnd(bool value);
    void SetCanTracContinuously(bool value);
    void ResetFireIntervalTimer();
    void SetRandomFireInterval();
    bool CanFireOnPathEnd();
    bool CanFireAtIntervalEnd() const;

    tasks::Task<> InitAsync() override;
    tasks::Task<> EnemyLoop(tasks::CancellationToken token) override;
    void Update() override;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
