/*
 * Plays a level by instantiating its prefab under this component's transform, and ends it by
 * destroying that instance. Both steps are reported to LevelService within the same call.
 */
#include "flow/prefab_level_controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "flow/level_service.h"

namespace Lumoworks::LevelSystem {

void PrefabLevelController::LoadLevel() {
    if (!currentLevel || !currentLevel->Prefab()) {
        engine::Log::Warning("There is no level template to load!");
        return;
    }
    currentLevelRef = engine::Instantiate(currentLevel->Prefab(), transform());
    if (auto* levels = Lumo::GetService<LevelService>())
        levels->LevelLoaded(currentLevel, currentLevelRef.get());
}

void PrefabLevelController::UnloadLevel() {
    // The instance may already be gone; the unload is reported all the same.
    if (currentLevelRef) engine::Destroy(currentLevelRef);
    currentLevelRef = nullptr;
    if (auto* levels = Lumo::GetService<LevelService>()) levels->LevelUnLoaded(currentLevel);
}

}  // namespace Lumoworks::LevelSystem
