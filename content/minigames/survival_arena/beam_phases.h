#pragma once
// Shows the phases of a drone's beam apart. The beam effect (this object's particles) plays from
// the warm-up on until the drone goes: its sparks show through the warm-up, the column only while
// the drone kills, and nothing after.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Lumoworks::MiniGames::SurvivalArena {
class EnemyHandlerBase;
}

namespace content {

class BeamPhases : public engine::Component {
  public:
    engine::Ref<engine::GameObject> column;

    void Update() override;

  private:
    engine::Ref<Lumoworks::MiniGames::SurvivalArena::EnemyHandlerBase> drone_;
    // A drone fires once: after its lethal phase the beam shows nothing more.
    bool wasLethal_ = false;
};

}  // namespace content
