#pragma once
// A retry button's action: reloads the game scene once, which plays the same level again.

#include "engine/core/component.h"

namespace Lumoworks::UISystem {

class RetryButtonHandler : public engine::Component {
  public:
    bool isClicked = false;

    void OnRetryButtonClick();
};

}  // namespace Lumoworks::UISystem
