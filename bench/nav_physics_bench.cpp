// One frame of physics and navigation: 30 capsule characters following paths on a 40 x 40 grid
// with obstacles, each picking a new reachable destination whenever it arrives.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "physics/character_controller.h"
#include "physics/collider.h"
#include "physics/layer_mask.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::World;

constexpr int kGridSize = 40;
constexpr int kCharacters = 30;
constexpr int kObstacles = 60;
constexpr int kGroundLayer = 8;
constexpr int kObstacleLayer = 9;

// The benchmark's own generator, so that every run builds the same scene.
struct XorShift {
    // Must start non-zero: from zero the shifts and xors yield zero for ever.
    uint32_t state;
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // The upper bound is excluded and must be greater than lo, or the modulo divides by zero.
    // Range(1, 4) gives 1, 2 or 3.
    int Range(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo));
    }
};

void Box(Vector3 center, Vector3 size, int layer) {
    GameObject* o = GameObject::Create("Box");
    o->SetLayer(layer);
    o->transform()->SetPosition(center);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
}

class CrowdScene {
  public:
    // The floor and obstacles are made inside the build scope and the characters after it has
    // closed, because RandomNode needs a grid that already has walkable nodes.
    CrowdScene() {
        World::Reset();
        engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
        engine::LayerMask::SetLayerName(kObstacleLayer, "Obstacle");
        {
            World::BuildScope build;
            astar_ = GameObject::Create("Pathfinder")->AddComponent<nav::AstarPath>();
            auto& g = astar_->gridGraph;
            g.width = kGridSize;
            g.depth = kGridSize;
            g.center = Vector3(0, 0, 0);
            // The masks hold one bit per layer: layer 8 becomes 256 and layer 9 becomes 512.
            g.collision.groundMask = 1 << kGroundLayer;
            g.collision.obstacleMask = 1 << kObstacleLayer;
            g.collision.collisionDiameter = 0.8f;
            // One unit thick and centred at -0.5, so the floor's top lies at height 0, level with
            // the grid's centre.
            Box(Vector3(0, -0.5f, 0), Vector3(kGridSize, 1, kGridSize), kGroundLayer);
            for (int i = 0; i < kObstacles; ++i) {
                // Range gives -20 to 19, so the centres run from -19.5 to 19.5 and stay over the
                // floor. Boxes may overlap each other.
                float x = static_cast<float>(rng_.Range(-kGridSize / 2, kGridSize / 2)) + 0.5f;
                float z = static_cast<float>(rng_.Range(-kGridSize / 2, kGridSize / 2)) + 0.5f;
                Box(Vector3(x, 1, z), Vector3(rng_.Range(1, 4), 2, rng_.Range(1, 4)),
                    kObstacleLayer);
            }
        }
        for (int i = 0; i < kCharacters; ++i) {
            nav::GraphNode* node = RandomNode();
            GameObject* o = GameObject::Create("Character");
            o->transform()->SetPosition(node->position() + Vector3(0, 0.05f, 0));
            auto* controller = o->AddComponent<engine::CharacterController>();
            controller->SetRadius(0.35f);
            controller->SetHeight(1.8f);
            // Half of the height, which puts the capsule's bottom at the object's origin. Its
            // width of 0.7 is below the grid's collision diameter of 0.8, leaving 0.05 to spare on
            // each side.
            controller->SetCenter(Vector3(0, 0.9f, 0));
            auto* ai = o->AddComponent<nav::AIPath>();
            ai->maxSpeed = 3.5f;
            ai->repathRate = 1.0f;
            agents_.push_back(ai);
        }
    }
    // The world owns the objects behind astar_ and agents_, so resetting it ends the scene.
    // Copying is deleted because a copy's destructor would reset the world under the other scene.
    ~CrowdScene() { World::Reset(); }
    CrowdScene(const CrowdScene&) = delete;
    CrowdScene& operator=(const CrowdScene&) = delete;

    void Frame() {
        // An agent still waiting for a path is left alone. One that has no path gets a destination
        // without counting as an arrival; one at the end of its path counts first.
        for (nav::AIPath* ai : agents_)
            if (!ai->pathPending() && (!ai->hasPath() || ai->reachedEndOfPath())) {
                if (ai->reachedEndOfPath()) ++arrivals_;
                ai->destination = RandomNode()->position();
            }
        World::Step();
    }
    int arrivals() const { return arrivals_; }

  private:
    // Draws nodes until one is walkable, so it never returns if the grid has none. The pointer
    // refers into the grid's own storage, and both callers read its position at once.
    nav::GraphNode* RandomNode() {
        auto& nodes = astar_->gridGraph.nodes();
        for (;;) {
            nav::GraphNode& n =
                nodes[static_cast<size_t>(rng_.Range(0, static_cast<int>(nodes.size())))];
            if (n.Walkable()) return &n;
        }
    }

    XorShift rng_{20240611u};
    nav::AstarPath* astar_ = nullptr;
    std::vector<nav::AIPath*> agents_;
    int arrivals_ = 0;
};

void BM_NavPhysicsFrame(benchmark::State& state) {
    CrowdScene scene;
    // These untimed frames get the crowd past its standing start and first path requests.
    for (int i = 0; i < 120; ++i)
        scene.Frame();
    int before = scene.arrivals();
    for (auto _ : state)
        scene.Frame();
    // Arrivals from the warm-up are subtracted, and kAvgIterations divides the rest by the
    // iterations: 6 arrivals in 300 frames show as 0.02.
    state.counters["characters"] = kCharacters;
    // Destinations reached per frame: the crowd is really walking.
    state.counters["arrivals"] =
        benchmark::Counter(scene.arrivals() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NavPhysicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
