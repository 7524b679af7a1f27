#pragma once
// Owns the arena's live drones: spawns them as its children, destroys them, and switches their
// loops, movement and firing all at once.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "tasks/task.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class EnemyHandlerBase;
class SurvivalArenaMiniGameHandler;

class EnemyController : public engine::Component {
  public:
    tasks::Task<> InitAsync(SurvivalArenaMiniGameHandler* handler);
    // On a random free node of the graph; null (logged) when there is none.
    tasks::Task<engine::Ref<EnemyHandlerBase>> SpawnEnemyAtRandomPosition(
        engine::TemplateRef enemyTemplate);
    // Null (logged) when the template holds no enemy.
    tasks::Task<engine::Ref<EnemyHandlerBase>> SpawnEnemyAtPosition(
        engine::TemplateRef enemyTemplate, engine::Vector3 spawnPosition);
    tasks::Task<> DestroyEnemyAsync(engine::Ref<EnemyHandlerBase> enemyHandler);
    tasks::Task<> DestroyAllEnemiesAsync();
    bool IsAnyEnemyFiring() const;
    bool HasAllEnemiesFiredAtLeastOnce() const;
    void SetCanFire(bool canFire);
    const std::vector<engine::Ref<EnemyHandlerBase>>& GetAllEnemies() const {
        return _enemyHandlers;
    }
    EnemyHandlerBase* GetRandomEnemy() const;
    void StartEnemyLoops();
    void StopEnemyLoops();
    void SetMovementAllHandlers(bool canMove);

    template <class T>
    std::vector<T*> GetEnemiesByType() const {
        std::vector<T*> found;
        for (const auto& enemy : _enemyHandlers)
            if (auto* kind = dynamic_cast<T*>(enemy.get())) found.push_back(kind);
        return found;
    }
    template <class T>
    int GetEnemyCountByType() const {
        return static_cast<int>(GetEnemiesByType<T>().size());
    }

  private:
    std::vector<engine::Ref<EnemyHandlerBase>> _enemyHandlers;
    engine::Ref<SurvivalArenaMiniGameHandler> _survivalArenaMiniGameHandler;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
