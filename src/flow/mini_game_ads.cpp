/*
 * Allows an ad once the saved level number is above 0; without a level service only the setting
 * decides.
 */
#include "flow/mini_game_ads.h"

#include "core/lumo.h"
#include "flow/level_service.h"
#include "framework/lumo_framework.h"

namespace Lumoworks::LevelSystem::MiniGame {

bool IsAdAllowed() {
    auto* levels = Lumo::GetService<LevelService>();
    return (levels && levels->CurrentLevelNumber() > 0) ||
           LumoFramework::Settings().hasAdInFirstLevel;
}

}  // namespace Lumoworks::LevelSystem::MiniGame
