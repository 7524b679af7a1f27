#pragma once
// A panel bound to one game state.

#include "flow/game_state.h"
#include "presentation/ipanel.h"

namespace Lumoworks::MenuSystem {

class IMenu : public virtual PanelSystem::IPanel {
  public:
    virtual GameSystem::GameState GameState() const = 0;
};

}  // namespace Lumoworks::MenuSystem
