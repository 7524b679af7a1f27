#pragma once
// The level label: "Level N" for the current level, counted from 1.

#include "engine/core/component.h"
#include "engine/ui/ui_text.h"

namespace Lumoworks::UISystem {

class LevelIndicatorHandler : public engine::Component {
  public:
    // Editor-set.
    engine::Ref<engine::Text> levelText;

    void Start() override;
};

}  // namespace Lumoworks::UISystem
