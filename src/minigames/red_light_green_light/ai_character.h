#pragma once
// A computer runner: starts a little after the round, stops or runs on through red light by
// percent rolls against the doll's timing, and sways its heading while it runs.

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "minigames/red_light_green_light/ai_character_settings.h"
#include "minigames/red_light_green_light/character_base.h"

namespace engine {
class Mesh;
}

namespace Lumoworks::MiniGames::RedLightGreenLight {

class Radar;

class AICharacter : public CharacterBase {
  public:
    engine::Ref<Radar> radar;
    std::shared_ptr<AICharacterSettings> settings;
    engine::Vector3 rotateTarget;  // only x is used
    bool canRotate = true;

    void SetAICharacterSettings(std::shared_ptr<AICharacterSettings> value);
    void RandomizeVisual(std::shared_ptr<engine::Mesh> targetMesh);

    void Init(RedLightGreenLightMiniGameHandler* handler) override;
    // Starts the run and the sway; called once when the round starts.
    void StartAI();

    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    const AICharacterSettings& Settings();
    float RandomSpeed();
    tasks::Task<> StartRun();
    // Stops in the last moments of green when the roll allows.
    tasks::Task<> TryStop();
    // Runs again after red light, or too early, by the roll.
    tasks::Task<> TryMove();
    tasks::Task<> RotateRandomly();
    tasks::Task<> Finish();
};

}  // namespace Lumoworks::MiniGames::RedLightGreenLight
