// The arena's real templates in a small world: the contestants' walk, their ragdoll thrown
// whole and every part of them greyed by the death, the drones' controller and beam trigger
// meeting only what they should, and the beam's looks telling its phases apart.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "character/character_input.h"
#include "content/minigames/survival_arena/survival_arena_templates.h"
#include "content/world_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "minigames/survival_arena/enemy_handler_base.h"
#include "nav/ai_path.h"
#include "physics/character_controller.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "players_fixture.h"

namespace arenatest {
namespace {

using engine::GameObject;
using engine::Vector3;
using Lumoworks::MiniGames::SurvivalArena::EnemyHandlerBase;

// Remembers the colliders whose triggers its object met.
class TriggerProbe : public engine::Component {
  public:
    // Every enter event is kept in the order it came, so a test can ask about it after the frames
    // have run instead of watching while they do.
    void OnTriggerEnter(engine::Collider* other) override { met.push_back(other); }
    bool Met(const engine::Collider* collider) const {
        for (const auto& c : met)
            if (c.get() == collider) return true;
        return false;
    }

    // Grows by one entry per event and is not cleared, so a collider entered twice stands here
    // twice. Met only asks whether it occurs at all.
    std::vector<engine::Ref<engine::Collider>> met;
};

// Looks the template up by its registered name, so the templates must be registered before the
// first call. ArenaTemplatesTest::SetUp does that.
GameObject* Spawn(const char* templ, Vector3 position) {
    return engine::Instantiate(engine::Templates::Find(templ), position,
                               engine::Quaternion::identity());
}

// Shared ground for the arena tests: a floor on the arena's floor layer, and helpers that spawn a
// contestant or a drone from its template and start its initialisation. Time moves only when a
// test calls Run or one of the World functions, so whatever a helper starts goes on during the
// test's own frames.
class ArenaTemplatesTest : public PlayersTest {
  protected:
    void SetUp() override {
        PlayersTest::SetUp();
        content::RegisterSurvivalArenaTemplates();
        // The box is 1 high and centred at y -0.5, so its top lies at y 0 and everything spawned
        // at y 0 starts on the surface. It reaches 20 units from the origin along x and z.
        GameObject* floor =
            content::world::SolidBox("Floor", nullptr, {0, -0.5f, 0}, {40, 1, 40}, {1, 1, 1, 1});
        // The layer matters to the drones: DroneWayTest shows that their controller is stopped by
        // this layer and passes through others.
        floor->SetLayer(content::kArenaFloorLayer);
    }

    // Made and initialised as the round does, its input on.
    PlayerBase* Contestant(const char* templ, Vector3 position) {
        // A frame passes between making the object and InitAsync, and the input goes on last. The
        // result of InitAsync is dropped with Forget, so the caller gets the player without
        // waiting for it to finish.
        auto* player = Spawn(templ, position)->GetComponent<PlayerBase>();
        Run(kFrame);
        player->InitAsync(nullptr).Forget();
        player->EnableInput();
        return player;
    }
    static EnemyHandlerBase* Drone(const char* templ, Vector3 position) {
        auto* drone = Spawn(templ, position)->GetComponent<EnemyHandlerBase>();
        drone->InitAsync().Forget();
        return drone;
    }
    // The trigger volume of this drone's beam, for comparing with what a TriggerProbe has met.
    static engine::Collider* BeamZone(EnemyHandlerBase& drone) {
        return drone.transform()->Find("BeamZone")->GetComponent<engine::Collider>();
    }
};

struct WalkCase {
    const char* templ;
    // True when the contestant walks along a path it has found, which needs a navigation graph in
    // the world. It decides only whether the graph is built; the choice of steering below goes by
    // the object's real type.
    bool steeredByFollower;
};

class ContestantWalkTest : public ArenaTemplatesTest,
                           public ::testing::WithParamInterface<WalkCase> {};

TEST_P(ContestantWalkTest, FullInputWalksAtTheWalkingSpeed) {
    const WalkCase& c = GetParam();
    // Built before the contestant is spawned, so that the graph is there when a destination is
    // set.
    if (c.steeredByFollower) MakeGraph(12, 24);
    PlayerBase* player = Contestant(c.templ, {5, 0, 2});
    // Null for the human contestant, and that null picks the joystick branch and leaves the AI
    // call out of each step.
    auto* ai = dynamic_cast<PlayerAI*>(player);
    // The test drives the AI by hand, one decision before each frame. For the human a step is just
    // a frame.
    auto step = [&] {
        if (ai) ai->HandleAIBehavior();
        Run(kFrame);
    };
    if (ai) {
        ai->SetMovement(true);
        ai->UpdateAIDestination({5, 0, 22});
        // Its own decisions begin once it has its path there.
        ASSERT_TRUE(engine::World::RunUntil([ai] { return ai->aiPath()->hasPath(); }, 30));
    } else {
        // Set once and never repeated: the input component holds its last value, so the walk goes
        // on through all the frames below.
        player->GetComponent<character::CharacterInput>()->MoveInput({0, 1});
    }
    // A run-up that is not measured, so that getting under way does not shorten the measured
    // stretch.
    for (int i = 0; i < 30; ++i)
        step();
    const float from = player->transform()->position().z;
    for (int i = 0; i < 60; ++i)
        step();
    // Over 60 frames the contestant must cover between 4.2 and 4.8 units along z. The checks on x
    // and y hold it to a straight line and to the floor, so a sideways drift or a hop cannot pass
    // as walking.
    EXPECT_NEAR(player->transform()->position().z - from, 4.5f, 0.3f) << c.templ;
    EXPECT_NEAR(player->transform()->position().x, 5, 0.2f) << c.templ;
    EXPECT_NEAR(player->transform()->position().y, 0, 0.1f) << c.templ;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContestantWalkTest,
                         ::testing::Values(WalkCase{content::kArenaPlayerHumanTemplate, false},
                                           WalkCase{content::kArenaPlayerAITemplate, true}),
                         [](const auto& info) { return std::string(info.param.templ); });

class ContestantDeathTest : public ArenaTemplatesTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(ContestantDeathTest, TheBurstThrowsTheBonesAsOne) {
    PlayerBase* player = Contestant(GetParam(), {});
    Run(0.2f);
    // The checks rely on the order of the bones: 0 is the hips, 1 the spine and 2 the head. The
    // size is asserted first because gap indexes without a check.
    const auto& bones = Ragdoll(*player).Rigidbodies();
    ASSERT_EQ(bones.size(), 3u);
    auto gap = [&](size_t a, size_t b) {
        return Vector3::Distance(bones[a]->position(), bones[b]->position());
    };
    // The lengths of the two links at rest, taken while the contestant is alive. They are the
    // measure for any stretch after the kill.
    const float hipsToSpine = gap(0, 1), spineToHead = gap(1, 2);
    std::vector<Vector3> before;
    for (const auto& bone : bones)
        before.push_back(bone->position());

    player->Kill();
    // The extremes are gathered over all 90 frames, not read at the end, so a joint that springs
    // open for one frame and closes again is still caught. The lowest height starts at 10, well
    // above the body, so that the first bones replace it.
    float widestStretch = 0, lowest = 10, farthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Run(kFrame);
        widestStretch = std::max({widestStretch, std::fabs(gap(0, 1) - hipsToSpine),
                                  std::fabs(gap(1, 2) - spineToHead)});
        for (size_t i = 0; i < bones.size(); ++i) {
            lowest = std::min(lowest, bones[i]->position().y);
            farthest = std::max(farthest, Vector3::Distance(bones[i]->position(), before[i]));
        }
    }
    for (const auto& bone : bones)
        EXPECT_FALSE(bone->isKinematic());
    // Thrown: every bone left its place, none came loose of its neighbour, none went through the
    // floor.
    EXPECT_GT(farthest, 0.5f);
    // Both links were compared with their own rest length in every frame, so this bounds the worst
    // moment of either.
    EXPECT_LT(widestStretch, 0.08f);
    EXPECT_GT(lowest, 0.0f);
    // Two links that hold can never put hips and head further apart than their summed lengths. A
    // folded body is nearer, so only an upper bound is checked, with 0.1 of slack.
    EXPECT_LT(gap(0, 2), hipsToSpine + spineToHead + 0.1f);
}

TEST_P(ContestantDeathTest, TheDeathGreysEveryPartOfTheBody) {
    PlayerBase* player = Contestant(GetParam(), {});
    // Every part but the human's marker, which shrinks away instead.
    const engine::Transform* marker = player->transform()->Find("Indicator");
    // Gathered before the kill, so the check covers the parts the living body had. Without a
    // marker the first half of the condition is true and every renderer is kept.
    std::vector<engine::Renderer*> parts;
    for (engine::Renderer* renderer : player->GetComponentsInChildren<engine::Renderer>())
        if (!marker || !renderer->transform()->IsChildOf(marker)) parts.push_back(renderer);
    // Without this a body with no renderers would pass, since the loop below would have nothing to
    // check.
    ASSERT_GE(parts.size(), 3u);
    player->Kill();
    Run(1);
    for (engine::Renderer* renderer : parts)
        for (const auto& material : renderer->sharedMaterials()) {
            // Without the property a material is drawn at full colour.
            EXPECT_TRUE(material->HasProperty("_Saturation"))
                << GetParam() << ": " << renderer->name();
            EXPECT_NEAR(material->GetFloat("_Saturation"), 0, 1e-3f)
                << GetParam() << ": " << renderer->name();
        }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContestantDeathTest,
                         ::testing::Values(content::kArenaPlayerHumanTemplate,
                                           content::kArenaPlayerAITemplate),
                         [](const auto& info) { return std::string(info.param); });

// One distance at which a contestant stands while the beam fires, and whether it is dead
// afterwards.
struct BeamCase {
    const char* name;
    float distance;  // of the contestant from the drone, along the floor
    bool dies;
};

class BeamReachTest : public ArenaTemplatesTest, public ::testing::WithParamInterface<BeamCase> {};

// The neighbouring drone stands about 0.71 from the firing one, well within the 1.45 at which a
// contestant still dies. If its probe has not met the zone, that is due to what the trigger may
// meet and not to distance.
TEST_P(BeamReachTest, TheLethalBeamMeetsContestantsAndNoDrone) {
    const BeamCase& c = GetParam();
    EnemyHandlerBase* drone = Drone(content::kArenaTrackingDroneTemplate, {});
    EnemyHandlerBase* neighbour = Drone(content::kArenaWanderingDroneTemplate, {0.5f, 0, 0.5f});
    // Added before the beam starts, so that no enter event during the firing is missed.
    auto* neighbourProbe = neighbour->gameObject()->AddComponent<TriggerProbe>();
    PlayerBase* player = Contestant(content::kArenaPlayerHumanTemplate, {c.distance, 0, 0});
    // The returned task is kept to the end of the test but not waited for. The beam advances with
    // the frames that Run gives it.
    auto fire = drone->Fire({});
    Run(1.5f);
    EXPECT_EQ(player->IsDead(), c.dies) << c.name;
    EXPECT_FALSE(neighbourProbe->Met(BeamZone(*drone))) << c.name;
}

// The last two cases bracket the beam's reach: 1.45 still kills and 1.8 does not, so a change in
// the zone's size beyond that gap fails one of them.
INSTANTIATE_TEST_SUITE_P(Distances, BeamReachTest,
                         ::testing::Values(BeamCase{"under", 0, true},
                                           BeamCase{"at_the_edge", 1.45f, true},
                                           BeamCase{"clear", 1.8f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DroneWayCase {
    const char* name;
    // Builds what stands across the drone's way, 1.5 m ahead at x.
    void (*place)();
    bool passes;
};

class DroneWayTest : public ArenaTemplatesTest,
                     public ::testing::WithParamInterface<DroneWayCase> {};

// A single Move of 3 units tries to carry the drone past the obstacle at x 1.5. A drone that
// passes ends near x 3, beyond the 2.9 mark, and one that is stopped stays short of the wall.
TEST_P(DroneWayTest, TheDroneControllerMeetsOnlyTheFloorLayer) {
    const DroneWayCase& c = GetParam();
    c.place();
    EnemyHandlerBase* drone = Drone(content::kArenaPatrollingDroneTemplate, {});
    Run(kFrame);
    drone->CharacterController()->Move({3, 0, 0});
    EXPECT_EQ(drone->transform()->position().x > 2.9f, c.passes) << c.name;
    EXPECT_FLOAT_EQ(drone->transform()->position().y, 0) << c.name;
}

// Spans x 1.35 to 1.65, z -2 to 2 and y 0 to 4, so a drone moving along x can neither step over it
// nor slip round it. It is returned so that a case can change its layer.
GameObject* Wall() {
    return content::world::SolidBox("Wall", nullptr, {1.5f, 2, 0}, {0.3f, 4, 4}, {1, 1, 1, 1});
}

// The two wall cases differ in nothing but the layer, so their opposite results can come only from
// it.
INSTANTIATE_TEST_SUITE_P(
    Ways, DroneWayTest,
    ::testing::Values(DroneWayCase{"another_drone",
                                   [] {
                                       Spawn(content::kArenaTrackingDroneTemplate, {1.5f, 0, 0});
                                   },
                                   true},
                      DroneWayCase{"a_wall_of_another_layer", [] { Wall(); }, true},
                      DroneWayCase{"a_floor_wall",
                                   [] { Wall()->SetLayer(content::kArenaFloorLayer); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaTemplatesTest, TheBeamShowsItsPhasesApart) {
    EnemyHandlerBase* drone = Drone(content::kArenaTrackingDroneTemplate, {});
    GameObject* column = drone->transform()->Find("Beam")->Find("Column")->gameObject();
    engine::Transform* marker = drone->targetParticle->transform();
    auto fire = drone->Fire({});
    // The beam effect plays from the warm-up on, so that whoever watches it knows a beam began.
    struct Sight {
        const char* phase;
        float at;  // seconds since the beam began
        bool marker, sparks, column;
    };
    // The times must rise, because the loop runs only the difference from the previous sight: 0.5,
    // 1.5, 1.5 and then 1.1 seconds. Each row differs from the others in at least one flag, which
    // is what tells the phases apart.
    const Sight sights[] = {{"warm-up", 0.5f, true, true, false},
                            {"lethal", 2.0f, true, false, true},
                            {"cool-down", 3.5f, true, false, false},
                            {"fired", 4.6f, false, false, false}};
    float now = 0;
    for (const Sight& s : sights) {
        Run(s.at - now);
        now = s.at;
        EXPECT_TRUE(drone->beamParticle->isPlaying()) << s.phase;
        // The marker is judged by its size, not by being active: it counts as shown when its x
        // scale is above 0.5.
        EXPECT_EQ(marker->localScale().x > 0.5f, s.marker) << s.phase;
        // Playing and having particles are separate things here. The effect plays in all four
        // sights, but live sparks are expected only in the warm-up.
        EXPECT_EQ(drone->beamParticle->particleCount() > 0, s.sparks) << s.phase;
        EXPECT_EQ(column->activeSelf(), s.column) << s.phase;
    }
}

}  // namespace
}  // namespace arenatest
