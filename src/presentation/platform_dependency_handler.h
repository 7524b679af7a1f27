#pragma once
// An object kept only on the mobile platforms it is marked for; elsewhere it is deactivated when
// it is created.

#include "engine/core/component.h"

namespace Lumoworks::UISystem {

class PlatformDependencyHandler : public engine::Component {
  public:
    // Editor-set.
    bool isIOS = false;
    bool isAndroid = false;

    void Awake() override;
};

}  // namespace Lumoworks::UISystem
