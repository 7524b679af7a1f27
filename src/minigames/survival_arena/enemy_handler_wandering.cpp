/*
 * Gets a random path from the base, hands it to the follower and finishes with the base's shared
 * walk and beam. The path is requested before the follower is involved, so a failed request ends
 * the loop with a warning and the follower untouched.
 */
#include "minigames/survival_arena/enemy_handler_wandering.h"

#include "engine/core/log.h"
#include "nav/ai_path.h"
#include "nav/path.h"

namespace Lumoworks::MiniGames::SurvivalArena {

bool EnemyHandlerWandering::CanFireOnPathEnd() {
    nav::AIPath* follower = AIPath();
    return follower && (follower->reachedEndOfPath() || follower->reachedDestination());
}

tasks::Task<> EnemyHandlerWandering::InitAsync() {
    co_await EnemyHandlerBase::InitAsync();
}

tasks::Task<> EnemyHandlerWandering::EnemyLoop(tasks::CancellationToken token) {
    std::shared_ptr<nav::Path> path = co_await TryCreateRandomPath(token);
    if (!path) {
        engine::Log::WarningF("{} found no place to wander to: it neither walks nor fires", name());
        co_return;
    }
    co_await SetPath(path, token);
    co_await FollowPathThenFire([this] { return CanFireOnPathEnd() || IsStuck(); }, {}, token);
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
