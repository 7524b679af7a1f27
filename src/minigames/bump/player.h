#pragma once
// The player's rider: the joystick steers it by setting its body's velocity, it leaves the round
// when no ground is under it, and its second chance brings it back to its spawn point.

#include "engine/core/object.h"
#include "minigames/bump/character_base.h"
#include "tasks/routine.h"
#include "tasks/task.h"
#include "tween/sequence.h"

namespace Lumoworks::MiniGames::Bump {

class Player : public CharacterBase {
  public:
    // Seconds the steering pauses after a contact; seconds the stop slows down over.
    static constexpr float kInputPause = 0.3f;
    static constexpr float kStopDuration = 0.35f;
    // Drags shorter than this do nothing.
    static constexpr float kMinDrag = 0.1f;

    tween::Sequence stopSequence;
    bool moveActive = false;

    void Init(BumpMiniGameHandler* handler, const CharacterSettings& settings,
              engine::Color setBallColor) override;
    void StartMove() override;
    void MoveAndRotate(engine::Vector3 dragDelta) override;
    void Stop() override;
    void Dead() override;
    void Success() override;
    void Respawn() override;

    void Update() override;

  protected:
    // Pauses the steering again and plays the contact's haptic.
    void OnBump() override;

  private:
    tasks::Task<> InputCloseAndOpen();
    void PlayBumpHaptic();
    void ReturnToRound();

    tasks::Routine inputPause;
};

}  // namespace Lumoworks::MiniGames::Bump
