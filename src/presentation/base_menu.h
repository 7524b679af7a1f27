#pragma once
// The base of the menus: a panel bound to a game state.

#include "presentation/base_panel.h"
#include "presentation/imenu.h"

namespace Lumoworks::MenuSystem {

class BaseMenu : public PanelSystem::BasePanel, public IMenu {
  public:
    GameSystem::GameState gameState = GameSystem::GameState::Ready;  // editor-set

    GameSystem::GameState GameState() const override { return gameState; }
};

// The menus that only show and hide.
class GamePlayMenu : public BaseMenu {};
class PauseMenu : public BaseMenu {};

}  // namespace Lumoworks::MenuSystem
