#pragma once
// A settings button's action: a new settings popup each time.

#include "engine/core/component.h"

namespace Lumoworks::UISystem {

class SettingsButtonHandler : public engine::Component {
  public:
    void OnSettingsButtonClick();
};

}  // namespace Lumoworks::UISystem
