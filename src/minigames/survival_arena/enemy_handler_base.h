#pragma once
// What every arena drone shares: its initialisation, the one loop per cycle (moving along a path,
// then one beam), the beam's timed phases, the hit test of its beam trigger and its
// disappearance. The kinds decide where the walk goes (EnemyLoop).

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "tasks/cancellation.h"
#include "tasks/task.h"

namespace engine {
class CharacterController;
class Collider;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace nav {
class AIPath;
class GraphNode;
class Path;
class Seeker;
}  // namespace nav

namespace Lumoworks::MiniGames::SurvivalArena {

class EnemyHandlerBase : public engine::Component {
  public:
    // The beam's phases, in seconds.
    static constexpr float kWarmUpSeconds = 1;
    static constexpr float kLethalSeconds = 2;
    static constexpr float kCoolDownSeconds = 1;
    static constexpr float kMarkerShrinkSeconds = 0.3f;
    static constexpr float kDisappearSeconds = 0.25f;
    // Frames a random path request waits before it is handed out.
    static constexpr int kRandomPathFrames = 10;

    // Editor-set.
    engine::Ref<engine::ParticleSystem> targetParticle;  // plays until the enemy has fired
    engine::Ref<engine::ParticleSystem> beamParticle;

    // Components on the enemy's own object, found on first use.
    nav::Seeker* Seeker();
    nav::AIPath* AIPath();
    engine::CharacterController* CharacterController();

    bool IsFiring() const { return isFiring; }
    bool HasFiredAtLeastOnce() const { return hasFiredAtLeastOnce; }
    bool CanFire() const { return canFire; }
    void SetCanFire(bool value) { canFire = value; }

    virtual tasks::Task<> InitAsync();
    void OnDisable() override;
    virtual void StartEnemyLoop();
    virtual tasks::Task<> EnemyLoop(tasks::CancellationToken token);
    virtual void StopEnemyLoop();
    void Update() override {}
    virtual tasks::Task<> SetDestination(engine::Transform* target, tasks::CancellationToken token);
    virtual tasks::Task<> SetPath(std::shared_ptr<nav::Path> path, tasks::CancellationToken token);
    virtual void SetMaxSpeed(float maxSpeed);
    virtual void SetMovement(bool canMove);
    virtual tasks::Task<> Disappear();
    virtual tasks::Task<std::shared_ptr<nav::Path>> TryCreatePath(engine::Vector3 startPos,
                                                                  engine::Vector3 endPos,
                                                                  tasks::CancellationToken token);
    virtual tasks::Task<std::shared_ptr<nav::Path>> TryCreateRandomPath(
        tasks::CancellationToken token);
    void OnTriggerEnter(engine::Collider* other) override;
    virtual tasks::Task<> Fire(tasks::CancellationToken token);

    // The follower reached the end of its path short of its destination, with no search
    // pending.
    bool IsStuck();
    // The graph node nearest to the enemy; null without a path-finding system or a node.
    nav::GraphNode* GetClosestNode() const;
    // Kills the contestant whose collider this is while the beam is lethal.
    void TryKillPlayer(engine::Collider* other);
    void OnTriggerStay(engine::Collider* other) final;

  protected:
    // The end of every kind's loop: waits for the follower's path, walks (onWalkStart runs as
    // it sets off) until walkEnded holds, stops and fires.
    tasks::Task<> FollowPathThenFire(std::function<bool()> walkEnded,
                                     std::function<void()> onWalkStart,
                                     tasks::CancellationToken token);

  private:
    bool PathPending();

    engine::Ref<nav::Seeker> _seeker;
    engine::Ref<nav::AIPath> _aiPath;
    engine::Ref<engine::CharacterController> _characterController;
    std::optional<tasks::CancellationTokenSource> _cancellationTokenSource;
    bool isFiring = false;
    bool hasFiredAtLeastOnce = false;
    bool canFire = false;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
