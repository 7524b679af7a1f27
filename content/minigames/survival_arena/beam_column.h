#pragma once
// The lethal part of a drone's beam: the beam effect plays from its warm-up on, and this shows
// its column only while the drone above it kills.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Lumoworks::MiniGames::SurvivalArena {
class EnemyHandlerBase;
}

namespace content {

class BeamColumn : public engine::Component {
  public:
    engine::Ref<engine::GameObject> column;

    void Update() override;

  private:
    engine::Ref<Lumoworks::MiniGames::SurvivalArena::EnemyHandlerBase> drone_;
};

}  // namespace content
