#pragma once
// Contestants for the tests, built here: a body with a capsule controller, move input,
// third-person controller and animator; a two-material mesh (material 1 the outfit); a ragdoll
// of three kinematic bones "root.x", "spine" and "head". The computer player adds a seeker, a
// follower that only steers, and a trigger a little wider than its controller. A flat open
// graph can be laid under them.

#include <memory>

#include "engine/core/math.h"
#include "minigames/survival_arena/player_ai.h"
#include "minigames/survival_arena/player_human.h"
#include "minigames/survival_arena/ragdoll_handler.h"
#include "support/world_fixture.h"

namespace engine {
class Material;
class Rigidbody;
}  // namespace engine

namespace nav {
class AstarPath;
}

namespace arenatest {

using Lumoworks::MiniGames::SurvivalArena::AIBehaviour;
using Lumoworks::MiniGames::SurvivalArena::PlayerAI;
using Lumoworks::MiniGames::SurvivalArena::PlayerBase;
using Lumoworks::MiniGames::SurvivalArena::PlayerHuman;
using Lumoworks::MiniGames::SurvivalArena::PlayerState;
using Lumoworks::MiniGames::SurvivalArena::RagdollHandler;

inline constexpr float kFrame = 1.0f / 60;
inline const engine::Color kOutfit{0.2f, 0.4f, 0.9f, 1};

class PlayersTest : public testsupport::WorldTest {
  protected:
    PlayerHuman* MakeHuman(engine::Vector3 position = {});
    PlayerAI* MakeAI(engine::Vector3 position = {});
    // An open graph of width x depth nodes of size 1, the first node at (0, 0, 0).
    nav::AstarPath* MakeGraph(int width, int depth);
    // A free body that a burst may push.
    engine::Rigidbody* MakeLooseBody(engine::Vector3 position);

    static engine::Material& Outfit(PlayerBase& player);
    static RagdollHandler& Ragdoll(PlayerBase& player);
    void Run(float seconds);

  private:
    void Dress(PlayerBase& player);
};

}  // namespace arenatest
