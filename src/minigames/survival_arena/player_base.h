#pragma once
// A contestant of the arena, human or computer: walks through the third-person controller and
// dies once, into its ragdoll, greyed out, telling whoever listens.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/survival_arena/player_state.h"
#include "tasks/task.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace character {
class CharacterInput;
class ThirdPersonController;
}  // namespace character

namespace Lumoworks::MiniGames::SurvivalArena {

class RagdollHandler;
class SurvivalArenaMiniGameHandler;

class PlayerBase : public engine::Component {
  public:
    // Editor-set; material 1 of the body is the outfit.
    engine::Ref<engine::SkinnedMeshRenderer> baseMesh;
    engine::Ref<engine::Transform> cameraRoot;

    PlayerState playerState = PlayerState::Idle;
    engine::Color preColor;
    engine::Event<PlayerBase*> OnKilled;

    engine::Transform* CameraRoot() const { return cameraRoot.get(); }
    RagdollHandler* GetRagdollHandler();
    engine::Animator* GetAnimator();

    // Keeps the handler and the outfit colour, and leaves the input off.
    virtual tasks::Task<> InitAsync(SurvivalArenaMiniGameHandler* handler);
    virtual void EnableInput() {}
    virtual void DisableInput() {}
    // The death; a dead player ignores it.
    virtual void Kill();

    bool IsDead() const { return playerState == PlayerState::Dead; }
    void ChangeOutfitColor(engine::Color color);

  protected:
    character::CharacterInput* GetInput();
    character::ThirdPersonController* GetThirdPersonController();
    SurvivalArenaMiniGameHandler* Handler() const { return _survivalArenaMiniGameHandler.get(); }

  private:
    engine::Ref<character::CharacterInput> _input;
    engine::Ref<character::ThirdPersonController> _thirdPersonController;
    engine::Ref<RagdollHandler> _ragdollHandler;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<SurvivalArenaMiniGameHandler> _survivalArenaMiniGameHandler;
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
