#pragma once
// The survival-arena level asset: the player and enemy templates, the computer players by kind,
// the count of them left that wins, the factor on the count shown, and the round's cycles.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/template.h"
#include "flow/level.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class SurvivalArenaMiniGame : public LevelSystem::SceneLevel {
  public:
    static constexpr const char* kKind = "SurvivalArenaMiniGame";

    // One cycle of the round.
    class CycleData {
      public:
        float duration = 10;      // seconds of the firing window
        int platformChange = -1;  // floor tiles removed (negative) or brought back (positive)
        int obstacleIndex = -1;   // -1 a random group, -2 every group down, else clamped
        int trackingEnemyCount = 1;
        engine::Vector2 fireIntervalRange{3, 10};  // seconds, (min, max)
        bool canFireOnPathEnd = true;
        float playerTrackingProbability = 0.5f;
        bool canTrackContinuously = false;
        int patrollingEnemyCount = 1;
        int patrolTargetCount = 3;
        bool isRandomPatrolTarget = true;
        int wanderingEnemyCount = 1;

        // The firing window in whole milliseconds (truncated).
        int DurationMilliseconds() const;
    };

    engine::TemplateRef playerHumanPrefab;  // a PlayerHuman
    engine::TemplateRef playerAIPrefab;     // a PlayerAI
    int dummyAICount = 0;
    int regularAICount = 0;
    int expertAICount = 0;
    // The round is won when the living computer players drop to this number or below.
    int forceLevelCompleteAICount = 0;
    float fakePlayerAIMultiplierCount = 1.5f;
    engine::TemplateRef trackingEnemyPrefab;    // an EnemyHandlerTracking
    engine::TemplateRef patrollingEnemyPrefab;  // an EnemyHandlerPatrolling
    engine::TemplateRef wanderingEnemyPrefab;   // an EnemyHandlerWandering
    std::vector<CycleData> cycleDatas;

    const engine::TemplateRef& PlayerHumanPrefab() const { return playerHumanPrefab; }
    const engine::TemplateRef& PlayerAIPrefab() const { return playerAIPrefab; }
    int DummyAICount() const { return dummyAICount; }
    int RegularAICount() const { return regularAICount; }
    int ExpertAICount() const { return expertAICount; }
    int ForceLevelCompleteAICount() const { return forceLevelCompleteAICount; }
    float FakePlayerAIMultiplierCount() const { return fakePlayerAIMultiplierCount; }
    const engine::TemplateRef& TrackingEnemyPrefab() const { return trackingEnemyPrefab; }
    const engine::TemplateRef& PatrollingEnemyPrefab() const { return patrollingEnemyPrefab; }
    const engine::TemplateRef& WanderingEnemyPrefab() const { return wanderingEnemyPrefab; }
    const std::vector<CycleData>& CycleDatas() const { return cycleDatas; }

    // The cycles played: those of the list, or one default cycle when the list is empty.
    int PlayedCycleCount() const;
    // The cycle at the index, the default one when the list is empty; the index must lie within
    // PlayedCycleCount().
    const CycleData& PlayedCycleData(int index) const;

    void Read(const engine::AssetReader& reader) override;

    // Makes the kind known to the level loader.
    static void Register();
};

void ReadFields(const engine::AssetReader& reader, SurvivalArenaMiniGame::CycleData& data);

}  // namespace Lumoworks::MiniGames::SurvivalArena
