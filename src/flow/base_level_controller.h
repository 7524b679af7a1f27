#pragma once
// The base of the level controllers: keeps the level it was given as its own level type.

#include <memory>
#include <typeindex>

#include "core/type_names.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "flow/ilevel_controller.h"

namespace Lumoworks::LevelSystem {

template <class T>
class BaseLevelController : public engine::Component, public ILevelController {
  public:
    const std::shared_ptr<T>& CurrentLevel() const { return currentLevel; }

    std::type_index LevelType() const override { return typeid(T); }
    // A level of another type is refused (logged) and the controller keeps no level.
    void Initialize(std::shared_ptr<ILevel> level) override {
        currentLevel = std::dynamic_pointer_cast<T>(level);
        if (level && !currentLevel)
            engine::Log::Error("The level " + level->ID() + " is not a " + FullTypeName<T>() +
                               "; the level controller keeps no level");
    }
    void LoadLevel() override = 0;
    void UnloadLevel() override = 0;

  protected:
    std::shared_ptr<T> currentLevel;
};

}  // namespace Lumoworks::LevelSystem
