#pragma once
// The arena's ragdoll: the bones of a contestant, switched between the animation and physics,
// and the burst that throws them (and whatever else lies within the radius) when it dies.

#include "flow/ragdoll_handler.h"

namespace engine {
class Animator;
}

namespace Lumoworks::MiniGames::SurvivalArena {

class RagdollHandler : public Lumoworks::MiniGames::RagdollHandler {
  public:
    // Physics takes over from the animation.
    void EnableRagdoll();
    // The animation takes over again; the bones become kinematic.
    void DisableRagdoll();
    // The animator on this object, or null.
    engine::Animator* animator();
};

}  // namespace Lumoworks::MiniGames::SurvivalArena
