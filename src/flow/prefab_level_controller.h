#pragma once
// Loads a level made from a template object: a copy of it under the controller.

#include "engine/core/game_object.h"
#include "flow/base_level_controller.h"
#include "flow/level.h"

namespace Lumoworks::LevelSystem {

class PrefabLevelController : public BaseLevelController<PrefabLevel> {
  public:
    // The copy of the level's template object.
    engine::GameObject* CurrentLevelRef() const { return currentLevelRef.get(); }

    void LoadLevel() override;
    void UnloadLevel() override;

  private:
    engine::Ref<engine::GameObject> currentLevelRef;
};

}  // namespace Lumoworks::LevelSystem
