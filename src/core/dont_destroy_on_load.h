#pragma once
// Keeps its object across scene loads.

#include "engine/core/component.h"

namespace Lumoworks::Utilities {

class DontDestroyOnLoad : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace Lumoworks::Utilities
