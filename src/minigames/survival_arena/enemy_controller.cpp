/*
 * Keeps the list of live enemies that the group calls walk through, passing over null entries. A
 * spawn creates the enemy, awaits its InitAsync, places it and only then lists it; a removal stops
 * it, awaits its shrink, unlists it and destroys its object. Since spawns and removals suspend,
 * they take a life token first and check it after the wait, as the controller may be gone by then.
 */
#include "minigames/survival_arena/enemy_controller.h"

#include <algorithm>

#include "core/ienumerable_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "minigames/survival_arena/enemy_handler_base.h"
#include "minigames/survival_arena/survival_arena_mini_game_handler.h"
#include "nav/graph_node.h"
#include "tasks/when_all.h"

namespace Lumoworks::MiniGames::SurvivalArena {

tasks::Task<> EnemyController::InitAsync(SurvivalArenaMiniGameHandler* handler) {
    _survivalArenaMiniGameHandler = handler;
    co_return;
}

tasks::Task<engine::Ref<EnemyHandlerBase>> EnemyController::SpawnEnemyAtRandomPosition(
    engine::TemplateRef enemyTemplate) {
    engine::LifeToken life = lifetime();
    if (!_survivalArenaMiniGameHandler) {
        engine::Log::Error("EnemyController: no arena handler to find a free node with");
        co_return nullptr;
    }
    nav::GraphNode* node = co_await _survivalArenaMiniGameHandler->GetRandomFreeNode();
    if (!life->alive) co_return nullptr;
    if (!node) {
        engine::Log::ErrorF("EnemyController: no free node for {}, the enemy is skipped",
                            enemyTemplate ? enemyTemplate->name : "an empty template");
        co_return nullptr;
    }
    co_return co_await SpawnEnemyAtPosition(std::move(enemyTemplate), node->position());
}

tasks::Task<engine::Ref<EnemyHandlerBase>> EnemyController::SpawnEnemyAtPosition(
    engine::TemplateRef enemyTemplate, engine::Vector3 spawnPosition) {
    engine::LifeToken life = lifetime();
    engine::GameObject* copy = engine::Instantiate(enemyTemplate, transform());
    auto* created = copy ? copy->GetComponent<EnemyHandlerBase>() : nullptr;
    if (!created) {
        engine::Log::Error("EnemyController: the enemy template holds no EnemyHandlerBase");
        engine::Destroy(copy);
        co_return nullptr;
    }
    // A Ref, because the enemy may be destroyed while its InitAsync is awaited; it then tests as
    // null.
    engine::Ref<EnemyHandlerBase> enemy = created;
    co_await enemy->InitAsync();
    if (!life->alive || !enemy) co_return nullptr;
    enemy->transform()->SetPosition(spawnPosition);
    // Listed only now, so DestroyAllEnemiesAsync misses an enemy still in InitAsync; a caller that
    // stops during a spawn has to clear once more.
    if (std::find(_enemyHandlers.begin(), _enemyHandlers.end(), enemy) == _enemyHandlers.end())
        _enemyHandlers.push_back(enemy);
    co_return enemy;
}

tasks::Task<> EnemyController::DestroyEnemyAsync(engine::Ref<EnemyHandlerBase> enemyHandler) {
    if (!enemyHandler) co_return;
    engine::LifeToken life = lifetime();
    // Halted before the shrink, so that it neither walks nor goes on with its loop while it
    // disappears. It stays in the list until the shrink ends.
    enemyHandler->SetMovement(false);
    enemyHandler->StopEnemyLoop();
    co_await enemyHandler->Disappear();
    if (!life->alive) co_return;
    // Looked up after the wait, as other removals may have shifted the list meanwhile.
    auto at = std::find(_enemyHandlers.begin(), _enemyHandlers.end(), enemyHandler);
    if (at != _enemyHandlers.end()) _enemyHandlers.erase(at);
    if (enemyHandler) engine::Destroy(enemyHandler->gameObject());
}

tasks::Task<> EnemyController::DestroyAllEnemiesAsync() {
    // A removal without a shrink to wait for changes the list at once.
    const std::vector<engine::Ref<EnemyHandlerBase>> enemies = _enemyHandlers;
    std::vector<tasks::Task<>> removals;
    removals.reserve(enemies.size());
    for (const auto& enemy : enemies)
        removals.push_back(DestroyEnemyAsync(enemy));
    // The shrinks are awaited together, so clearing many enemies takes about as long as clearing
    // one.
    co_await tasks::WhenAll(std::move(removals));
}

// False for an empty list, so a wait for the firing to end is over at once.
bool EnemyController::IsAnyEnemyFiring() const {
    return std::any_of(_enemyHandlers.begin(), _enemyHandlers.end(),
                       [](const auto& enemy) { return enemy && enemy->IsFiring(); });
}

// True for an empty list, and a null entry counts as having fired.
bool EnemyController::HasAllEnemiesFiredAtLeastOnce() const {
    return std::all_of(_enemyHandlers.begin(), _enemyHandlers.end(),
                       [](const auto& enemy) { return !enemy || enemy->HasFiredAtLeastOnce(); });
}

// Reaches the listed enemies only; one spawned later starts with firing allowed by InitAsync.
void EnemyController::SetCanFire(bool canFire) {
    for (const auto& enemy : _enemyHandlers)
        if (enemy) enemy->SetCanFire(canFire);
}

EnemyHandlerBase* EnemyController::GetRandomEnemy() const {
    return IEnumerableExtensions::GetRandom(_enemyHandlers).get();
}

void EnemyController::StartEnemyLoops() {
    for (const auto& enemy : _enemyHandlers)
        if (enemy) enemy->StartEnemyLoop();
}

void EnemyController::StopEnemyLoops() {
    for (const auto& enemy : _enemyHandlers)
        if (enemy) enemy->StopEnemyLoop();
}

void EnemyController::SetMovementAllHandlers(bool canMove) {
    for (const auto& enemy : _enemyHandlers)
        if (enemy) enemy->SetMovement(canMove);
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
