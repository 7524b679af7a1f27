// The bare physics and navigation of the busiest arena level's scene, beside the game's frame of
// that level (arena_frame_bench): the floor of tiles, the fall trigger, the path grid and one
// obstacle group up (the others parked under the floor), with Arena06's contestants (fourteen
// computer players walking to random nodes and the player standing) and a cycle's seven drones
// (the tracking ones chasing a contestant, the others walking to random nodes); no game around
// them, so the scene's round controller stands idle and nobody fires.

#include <vector>

#include "bare_scene.h"
#include "content/minigames/survival_arena/survival_arena_scene.h"
#include "content/minigames/survival_arena/survival_arena_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "minigames/survival_arena/obstacle_group.h"
#include "minigames/survival_arena/player_ai.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"

namespace {

using engine::World;
using Lumoworks::MiniGames::SurvivalArena::ObstacleGroup;
using Lumoworks::MiniGames::SurvivalArena::PlayerAI;

// Arena06's 4 + 6 + 4 computer players, and a cycle's 3 tracking, 2 patrolling and 2 wandering
// drones.
constexpr int kComputerPlayers = 14;
constexpr int kTracking = 3, kPatrolling = 2, kWandering = 2;
constexpr int kFrames = 600;

class BareScene {
  public:
    BareScene() {
        engine::Random::InitState(7);
        // The round controller finds no game around it and says so; nothing else is logged.
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        content::RegisterSurvivalArenaTemplates();
        content::BuildSurvivalArenaLevel();
        // The grid is scanned as the scene wakes.
        World::Step();
        const auto groups = engine::FindObjectsOfType<ObstacleGroup>();
        for (size_t i = 1; i < groups.size(); ++i)
            groups[i]->Init();
        nav::AstarPath* grid = nav::AstarPath::active();
        nodes_ = grid->gridGraph.GetReachableNodes(grid->GetNearest({0, 0, 0}).node);

        Place(content::kArenaPlayerHumanTemplate);
        for (int i = 0; i < kComputerPlayers; ++i) {
            auto* ai = Place(content::kArenaPlayerAITemplate)->GetComponent<PlayerAI>();
            ai->InitAsync(nullptr).Forget();
            ai->EnableInput();
            ai->SetMovement(true);
            players_.push_back(ai);
        }
        auto drones = [this](const char* templ, int count) {
            for (int i = 0; i < count; ++i)
                drones_.push_back(Place(templ)->GetComponent<nav::AIPath>());
        };
        drones(content::kArenaTrackingDroneTemplate, kTracking);
        drones(content::kArenaPatrollingDroneTemplate, kPatrolling);
        drones(content::kArenaWanderingDroneTemplate, kWandering);
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    }
    void Frame() {
        // Each computer player picks its next node as it arrives and steers there.
        for (const auto& ai : players_)
            if (ai) ai->HandleAIBehavior();
        for (size_t i = 0; i < drones_.size(); ++i) {
            nav::AIPath* drone = drones_[i].get();
            if (!drone) continue;
            if (i < kTracking) {
                if (players_[i]) drone->destination = players_[i]->transform()->position();
            } else if (!drone->pathPending() && (!drone->hasPath() || drone->reachedEndOfPath())) {
                drone->destination = RandomNode()->position();
            }
        }
        World::Step();
    }
    // The contestants still on the floor.
    int OnTheFloor() const {
        int count = 0;
        for (const auto& ai : players_)
            if (ai && ai->transform()->position().y > -1) ++count;
        return count;
    }

  private:
    const nav::GraphNode* RandomNode() const {
        return nodes_[engine::Random::Range(0, static_cast<int>(nodes_.size()))];
    }
    engine::GameObject* Place(const char* templ) {
        return engine::Instantiate(engine::Templates::Find(templ), RandomNode()->position(),
                                   engine::Quaternion::identity());
    }

    bench::FreshWorld world_;
    std::vector<nav::GraphNode*> nodes_;
    std::vector<engine::Ref<PlayerAI>> players_;
    std::vector<engine::Ref<nav::AIPath>> drones_;
};

void BM_ArenaBareFrame(benchmark::State& state) {
    bench::TimeBareFrames(state, "computer_players_on_the_floor", &BareScene::OnTheFloor);
}
BENCHMARK(BM_ArenaBareFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
