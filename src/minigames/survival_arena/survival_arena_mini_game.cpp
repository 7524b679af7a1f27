/*
 * Loads the level asset's fields and answers questions about its cycles. Read() fills the members,
 * ReadFields() does so for one cycle, and the played-cycle accessors hide the case of an empty
 * list, so that a round has at least one cycle. Register() has to run before a level of this kind
 * can be created by its name.
 */
#include "minigames/survival_arena/survival_arena_mini_game.h"

#include <cmath>

#include "engine/io/asset_reader.h"

namespace Lumoworks::MiniGames::SurvivalArena {

int SurvivalArenaMiniGame::CycleData::DurationMilliseconds() const {
    // Widened to double before the product, so the float's own error shows: 2.5 gives 2500, but
    // 0.7f is stored slightly below 0.7 and gives 699.
    return static_cast<int>(std::trunc(static_cast<double>(duration) * 1000.0));
}

int SurvivalArenaMiniGame::PlayedCycleCount() const {
    return cycleDatas.empty() ? 1 : static_cast<int>(cycleDatas.size());
}

const SurvivalArenaMiniGame::CycleData& SurvivalArenaMiniGame::PlayedCycleData(int index) const {
    // Static because a reference is returned; it must outlive the call. With an empty list the
    // index isn't looked at, otherwise at() throws for one out of range.
    static const CycleData kDefault;
    return cycleDatas.empty() ? kDefault : cycleDatas.at(static_cast<size_t>(index));
}

void ReadFields(const engine::AssetReader& reader, SurvivalArenaMiniGame::CycleData& data) {
    reader.Read("duration", data.duration);
    reader.Read("platformChange", data.platformChange);
    reader.Read("obstacleIndex", data.obstacleIndex);
    reader.Read("trackingEnemyCount", data.trackingEnemyCount);
    reader.Read("fireIntervalRange", data.fireIntervalRange);
    reader.Read("canFireOnPathEnd", data.canFireOnPathEnd);
    reader.Read("playerTrackingProbability", data.playerTrackingProbability);
    reader.Read("canTrackContinuously", data.canTrackContinuously);
    reader.Read("patrollingEnemyCount", data.patrollingEnemyCount);
    reader.Read("patrolTargetCount", data.patrolTargetCount);
    reader.Read("isRandomPatrolTarget", data.isRandomPatrolTarget);
    reader.Read("wanderingEnemyCount", data.wanderingEnemyCount);
}

void SurvivalArenaMiniGame::Read(const engine::AssetReader& reader) {
    SceneLevel::Read(reader);
    reader.Read("playerHumanPrefab", playerHumanPrefab);
    reader.Read("playerAIPrefab", playerAIPrefab);
    reader.Read("dummyAICount", dummyAICount);
    reader.Read("regularAICount", regularAICount);
    reader.Read("expertAICount", expertAICount);
    reader.Read("forceLevelCompleteAICount", forceLevelCompleteAICount);
    reader.Read("fakePlayerAIMultiplierCount", fakePlayerAIMultiplierCount);
    reader.Read("trackingEnemyPrefab", trackingEnemyPrefab);
    reader.Read("patrollingEnemyPrefab", patrollingEnemyPrefab);
    reader.Read("wanderingEnemyPrefab", wanderingEnemyPrefab);
    reader.Read("cycleDatas", cycleDatas);
}

void SurvivalArenaMiniGame::Register() {
    // Each call of the factory makes a fresh level object.
    LevelSystem::BaseLevel::RegisterKind(kKind,
                                         [] { return std::make_shared<SurvivalArenaMiniGame>(); });
}

}  // namespace Lumoworks::MiniGames::SurvivalArena
