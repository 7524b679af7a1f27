// The bare physics and navigation of the busiest bump level's scene, beside the game's frame of
// that level (bump_frame_bench): the platform's ground meshes, the path grid and the fall-out
// trigger, with fifteen rider bodies (Bump06's riders and the player) whose followers each chase
// the next rider at the round's gravity; no game around them, so the scene's round controller
// stands idle.

#include <vector>

#include "bare_scene.h"
#include "content/minigames/bump/bump_scene.h"
#include "content/minigames/bump/bump_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "minigames/bump/bump_mini_game_handler.h"
#include "minigames/bump/spawn_ground.h"
#include "nav/ai_path.h"
#include "physics/physics.h"

namespace {

using engine::World;

// Bump06's fourteen computer riders and the player.
constexpr int kRiders = 15;
constexpr int kFrames = 600;
// About the mean follower speed of Bump06's riders (m/s).
constexpr float kRiderSpeed = 5.5f;

class BareScene {
  public:
    BareScene() {
        // The round controller finds no game around it and says so; nothing else is logged.
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        content::RegisterBumpTemplates();
        auto* round = content::BuildBumpLevel();
        Lumoworks::MiniGames::Bump::SpawnGround* ground = round->spawnGround.get();
        const engine::TemplateRef rider = engine::Templates::Find(content::kBumpAIEnemyTemplate);
        for (int i = 0; i < kRiders; ++i) {
            engine::GameObject* o = engine::Instantiate(
                rider, ground->GetRandomPointOnMeshCollider(), engine::Quaternion::identity());
            auto* follower = o->GetComponent<nav::AIPath>();
            follower->maxSpeed = kRiderSpeed;
            followers_.push_back(follower);
        }
        engine::Physics::SetGravity(Lumoworks::MiniGames::Bump::BumpMiniGameHandler::kRoundGravity);
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    }
    void Frame() {
        for (size_t i = 0; i < followers_.size(); ++i) {
            nav::AIPath* chaser = followers_[i].get();
            nav::AIPath* chased = followers_[(i + 1) % followers_.size()].get();
            if (chaser && chased) chaser->destination = chased->transform()->position();
        }
        World::Step();
    }
    // The riders still on the platform.
    int OnThePlatform() const {
        int count = 0;
        for (const auto& follower : followers_)
            if (follower && follower->transform()->position().y > -1) ++count;
        return count;
    }

  private:
    bench::FreshWorld world_;
    std::vector<engine::Ref<nav::AIPath>> followers_;
};

void BM_BumpBareFrame(benchmark::State& state) {
    bench::TimeBareFrames(state, "riders_on_the_platform", &BareScene::OnThePlatform);
}
BENCHMARK(BM_BumpBareFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
