#pragma once
// The contestant steered through the touch zone; a marker over it shrinks away when it dies.

#include "engine/core/object.h"
#include "minigames/survival_arena/player_base.h"

namespace Lumoworks::MiniGames::SurvivalArena {

class PlayerHuman : public PlayerBase {
  public:
    static constexpr float kIndicatorHideDuration = 0.75f;

    engine::Ref<engine::Transform> indicator;  // editor-set

    tasks::Task<> InitAsync(SurvivalArenaMiniGameHandler* handler) override;
    // Only the input; the controller keeps walking it (and letting it fall).
    void EnableInput() override;
    void DisableInput() override;
    void Kill() override;

  private:
    void HideIndicator();
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
