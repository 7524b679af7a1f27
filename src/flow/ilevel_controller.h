#pragma once
// What the level service asks of its level controller.

#include <memory>
#include <typeindex>

#include "flow/level.h"

namespace Lumoworks::LevelSystem {

class ILevelController {
  public:
    virtual ~ILevelController() = default;
    // The level asset type it serves.
    virtual std::type_index LevelType() const = 0;
    virtual void Initialize(std::shared_ptr<ILevel> level) = 0;
    virtual void LoadLevel() = 0;
    virtual void UnloadLevel() = 0;
};

}  // namespace Lumoworks::LevelSystem
