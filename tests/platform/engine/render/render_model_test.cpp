/*
 * Checks the state that renderers, meshes, lines and particle systems keep for drawing, without
 * drawing anything. The first half is about ownership and bounds: shared meshes and materials must
 * stay untouched when one user changes its own, and bounds must follow the mesh or the points. The
 * second half runs particle systems through frames of the world and reads their counts and states.
 * Those tests depend on time, so their waits are chosen against the lifetime, duration and rate of
 * the system.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/world_fixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::LineRenderer;
using engine::LogCapture;
using engine::Material;
using engine::Mesh;
using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;
using engine::SkinnedMeshRenderer;
using engine::Transform;
using engine::Vector3;
using engine::World;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using RenderModelTest = testsupport::WorldTest;

TEST_F(RenderModelTest, SkinnedMeshSwapsItsMeshAndForgetsDestroyedBones) {
    auto* body = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
    body->transform()->SetPosition({0, 1, 0});
    EXPECT_EQ(body->sharedMesh(), nullptr);
    // Without a mesh the bounds have no size, and asking for them is allowed.
    ExpectNear(body->bounds().size(), Vector3::zero());

    auto female = Mesh::CreateCube();
    female->name = "Body_Female";
    body->SetSharedMesh(female);
    EXPECT_EQ(body->sharedMesh()->name, "Body_Female");
    ExpectNear(body->bounds().center, {0, 1, 0});
    ExpectNear(body->bounds().size(), {1, 1, 1});
    body->SetSharedMesh(Mesh::CreateCylinder());
    // Bounds come from the mesh set at the moment, so after the swap the height is 2, not the 1 of
    // the cube.
    ExpectNear(body->bounds().size(), {1, 2, 1});

    GameObject* hips = GameObject::Create("root.x", body->transform());
    GameObject* head = GameObject::Create("head", hips->transform());
    body->SetBones({hips->transform(), head->transform()});
    body->SetRootBone(hips->transform());
    // A destroyed bone leaves a null in its place instead of shortening the list, so the other
    // bones keep their indices.
    engine::Destroy(head);
    ASSERT_EQ(body->bones().size(), 2u);
    EXPECT_EQ(body->bones()[0].get(), hips->transform());
    EXPECT_EQ(body->bones()[1], nullptr);
    EXPECT_EQ(body->rootBone(), hips->transform());
    engine::Destroy(hips);
    EXPECT_EQ(body->rootBone(), nullptr);
}

TEST_F(RenderModelTest, ASharedPrimitiveChangedThroughOneFilterLeavesTheOthersAlone) {
    auto* a = GameObject::Create("A")->AddComponent<engine::MeshFilter>();
    auto* b = GameObject::Create("B")->AddComponent<engine::MeshFilter>();
    a->SetSharedMesh(Mesh::SharedPrimitive(engine::PrimitiveType::Sphere));
    b->SetSharedMesh(Mesh::SharedPrimitive(engine::PrimitiveType::Sphere));
    // Both filters must start on the same mesh object, otherwise the checks below would prove
    // nothing.
    ASSERT_EQ(a->sharedMesh(), b->sharedMesh());

    // Asking for mesh() rather than sharedMesh() gives this filter a copy of its own to write to.
    // The colours therefore reach neither the other filter nor the primitive handed out to later
    // callers.
    a->mesh()->colors.assign(a->mesh()->vertices.size(), Color::red());
    EXPECT_TRUE(b->sharedMesh()->colors.empty());
    EXPECT_TRUE(Mesh::SharedPrimitive(engine::PrimitiveType::Sphere)->colors.empty());
}

TEST_F(RenderModelTest, OwnMaterialAtIndexOneLeavesTheSharedOnesAlone) {
    auto skin = std::make_shared<Material>("Skin");
    auto outfit = std::make_shared<Material>("Outfit");
    auto glow = std::make_shared<Material>("Glow");
    auto* a = GameObject::Create("A")->AddComponent<SkinnedMeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<SkinnedMeshRenderer>();
    a->SetSharedMaterials({skin, outfit, glow});
    b->SetSharedMaterials({skin, outfit, glow});

    // materials() replaces the renderer's materials with copies, and the changes below go to those
    // copies.
    auto mine = a->materials();
    ASSERT_EQ(mine.size(), 3u);
    mine[1]->SetColor(Color::red());
    mine[1]->SetFloat("_Saturation", 0.25f);
    mine[2]->SetColor("_EmissionColor", Color::blue());
    mine[2]->EnableKeyword("_EMISSION");

    // The renderer draws with its own copies from now on, and hands out the same ones again.
    EXPECT_EQ(a->sharedMaterials()[1], mine[1]);
    // Compares pointers: a second call must not copy again, or changes made through the first
    // result would be lost to the renderer.
    EXPECT_EQ(a->materials()[1], mine[1]);
    EXPECT_EQ(a->sharedMaterials()[1]->name, "Outfit");
    EXPECT_EQ(a->sharedMaterials()[1]->color(), Color::red());
    EXPECT_FLOAT_EQ(a->sharedMaterials()[1]->GetFloat("_Saturation"), 0.25f);
    EXPECT_EQ(a->sharedMaterials()[2]->GetColor("_EmissionColor"), Color::blue());
    EXPECT_TRUE(a->sharedMaterials()[2]->IsKeywordEnabled("_EMISSION"));

    // The other renderer still holds the original object, which never received the red colour or
    // the _Saturation value.
    EXPECT_EQ(b->sharedMaterials()[1], outfit);
    EXPECT_EQ(outfit->color(), Color::white());
    EXPECT_FALSE(outfit->HasProperty("_Saturation"));
    EXPECT_FALSE(glow->IsKeywordEnabled("_EMISSION"));
}

TEST_F(RenderModelTest, LinePointsFollowTheCount) {
    auto* line = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 0);
    // Growing the line fills the new points with zero.
    line->SetPositionCount(2);
    ExpectNear(line->GetPosition(1), Vector3::zero());
    line->SetPosition(0, {1, 2, 3});
    line->SetPosition(1, {4, 5, 6});
    ExpectNear(line->GetPosition(0), {1, 2, 3});
    ExpectNear(line->GetPosition(1), {4, 5, 6});

    // Shrinking cuts points off the end and keeps the earlier ones. SetPositions, in contrast,
    // replaces them all and sets the count to the number given.
    line->SetPositionCount(1);
    ASSERT_EQ(line->positionCount(), 1);
    ExpectNear(line->GetPosition(0), {1, 2, 3});
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(line->positionCount(), 3);
    line->SetPositionCount(0);
    EXPECT_TRUE(line->GetPositions().empty());
}

TEST_F(RenderModelTest, LineRefusesIndicesOutsideItsPoints) {
    auto* line = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    line->SetPositions({{1, 1, 1}, {2, 2, 2}});
    LogCapture log;
    // Only 0 and 1 are valid here. The two writes and the read at 5 each log an error, which makes
    // three; the refused read still returns zero, and the negative count gives a warning instead.
    line->SetPosition(2, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    ExpectNear(line->GetPosition(5), Vector3::zero());
    line->SetPositionCount(-3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "outside the 2 positions"), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "position count -3 refused"), 1);
    ASSERT_EQ(line->positionCount(), 2);
    ExpectNear(line->GetPosition(0), {1, 1, 1});
    ExpectNear(line->GetPosition(1), {2, 2, 2});
}

TEST_F(RenderModelTest, LineBoundsReadItsPointsInWorldOrLocalSpace) {
    auto* line = GameObject::Create("Laser")->AddComponent<LineRenderer>();
    line->transform()->SetPosition({10, 0, 0});
    line->SetPositions({{0, 0, 0}, {2, 4, 0}});
    EXPECT_TRUE(line->useWorldSpace());
    // In world space the object's own position at x = 10 plays no part, and the centre is the
    // middle of the two points. In local space it is added, which moves the centre from 1 to 11
    // and leaves the size alone.
    ExpectNear(line->bounds().center, {1, 2, 0});
    ExpectNear(line->bounds().size(), {2, 4, 0});
    line->SetUseWorldSpace(false);
    ExpectNear(line->bounds().center, {11, 2, 0});
    ExpectNear(line->bounds().size(), {2, 4, 0});
}

class ParticleTest : public testsupport::WorldTest {
  protected:
    // A system that does not play by itself, so each test starts it.
    ParticleSystem* MakeSystem(const char* name, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        // A system starts playing when it is added to an active object. Switching the object off
        // first leaves time to clear playOnAwake before it wakes; in another order the system
        // would already be running.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main().playOnAwake = false;
        object->SetActive(true);
        return system;
    }
    // Counts 60 frames to the second and drops any fraction of a frame: 0.25 seconds is 15 frames.
    static void RunSeconds(float seconds) { World::RunFrames(static_cast<int>(seconds * 60)); }
};

TEST_F(ParticleTest, PlaysOnAwakeAndEmitsAtItsRate) {
    auto* system = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    system->transform()->SetPosition({0, 3, 0});
    system->emission().rateOverTime = 30;
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->isEmitting());
    RunSeconds(1);
    // One particle more or less is allowed for where the emission falls between frames.
    EXPECT_NEAR(system->particleCount(), 30, 1);
    for (const engine::Particle& p : system->particles()) {
        // Each leaves the emitter at the start speed, in its own direction.
        EXPECT_NEAR((p.position - Vector3(0, 3, 0)).magnitude(), p.age * 5.0f, 1e-3f);
        EXPECT_NEAR(p.velocity.magnitude(), 5.0f, 1e-3f);
    }
}

TEST_F(ParticleTest, PlayAndStopReachTheChildren) {
    ParticleSystem* parent = MakeSystem("Marker");
    ParticleSystem* child = MakeSystem("Ring", parent->transform());
    ParticleSystem* grandchild = MakeSystem("Glow", child->transform());
    GameObject* hidden = GameObject::Create("Hidden", parent->transform());
    hidden->SetActive(false);
    // Added to an inactive object, this system does not start on its own, and the Play() that
    // reaches its siblings must pass it by.
    auto* inactive = hidden->AddComponent<ParticleSystem>();

    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // The parent is already playing, but the call must still go on to the children and their
    // children.
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());
    EXPECT_FALSE(inactive->isPlaying());

    // Clearing as well as stopping ends all three at once, with no frame in between.
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    for (ParticleSystem* s : {parent, child, grandchild}) {
        EXPECT_TRUE(s->isStopped());
        EXPECT_EQ(s->particleCount(), 0);
    }
}

TEST_F(ParticleTest, StoppingLetsTheParticlesLiveOut) {
    ParticleSystem* system = MakeSystem("Beam");
    system->main().startLifetime = 0.5f;
    system->Play();
    RunSeconds(0.25f);
    int alive = system->particleCount();
    ASSERT_GT(alive, 0);

    // A plain stop ends only the emission. The system counts as playing until its last particle is
    // gone, so isPlaying() and isEmitting() differ here.
    system->Stop();
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(system->isStopped());
    World::Step();
    EXPECT_LE(system->particleCount(), alive);
    // The wait is longer than the lifetime of 0.5, so even a particle emitted just before the stop
    // has died.
    RunSeconds(0.6f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleTest, AOneShotStopsAfterItsDurationAndLastParticle) {
    ParticleSystem* system = MakeSystem("Puff");
    system->main().loop = false;
    system->main().duration = 0.5f;
    system->main().startLifetime = 0.25f;
    system->emission().rateOverTime = 20;
    system->Play();
    // At 0.55 seconds the duration of 0.5 is over, but the last particles live on to about 0.75.
    // The further 0.3 seconds reach 0.85, when none can be left.
    RunSeconds(0.55f);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    RunSeconds(0.3f);
    EXPECT_TRUE(system->isStopped());

    // Playing again starts a new cycle.
    system->Play();
    EXPECT_TRUE(system->isEmitting());
    EXPECT_FLOAT_EQ(system->time(), 0.0f);
}

TEST_F(ParticleTest, StartColourAppliesToLaterParticles) {
    ParticleSystem* system = MakeSystem("Confetti");
    system->Play();
    RunSeconds(0.5f);
    int before = system->particleCount();
    ASSERT_GT(before, 0);
    // Only particles emitted from here on turn red; those alive keep the colour they were born
    // with.
    system->main().startColor = Color::red();
    RunSeconds(0.5f);
    const auto& particles = system->particles();
    ASSERT_GT(particles.size(), static_cast<size_t>(before));
    // The index separates old from new, which relies on the list being in order of emission and on
    // no particle dying within this second.
    for (size_t i = 0; i < particles.size(); ++i)
        EXPECT_EQ(particles[i].color,
                  i < static_cast<size_t>(before) ? Color::white() : Color::red());
}

TEST_F(ParticleTest, DeactivatingClearsAndReactivatingPlaysOnAwake) {
    auto* system = GameObject::Create("Dust")->AddComponent<ParticleSystem>();
    RunSeconds(0.5f);
    ASSERT_GT(system->particleCount(), 0);
    system->gameObject()->SetActive(false);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
    // Play() on an inactive object does nothing.
    system->Play();
    EXPECT_FALSE(system->isPlaying());
    // This system kept the default playOnAwake, so waking it starts the emission again.
    system->gameObject()->SetActive(true);
    EXPECT_TRUE(system->isEmitting());
}

TEST_F(ParticleTest, ClearKeepsEmitting) {
    ParticleSystem* system = MakeSystem("Trail");
    system->Play();
    RunSeconds(0.5f);
    // Clear() removes the particles without touching the emission, so new ones appear in the next
    // half second.
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isEmitting());
    RunSeconds(0.5f);
    EXPECT_GT(system->particleCount(), 0);
}

TEST_F(ParticleTest, TwoRunsGiveTheSameParticles) {
    auto run = [this] {
        ParticleSystem* system = MakeSystem("Sparks");
        system->Play();
        RunSeconds(1);
        std::vector<Vector3> positions;
        // The positions are copied out because the particles belong to the system, which is
        // destroyed before the run returns.
        for (const engine::Particle& p : system->particles())
            positions.push_back(p.position);
        engine::Destroy(system->gameObject());
        return positions;
    };
    std::vector<Vector3> first = run();
    // Changes the shared random state between the runs. The results must still agree, so particles
    // may not depend on that state.
    engine::Random::InitState(99);
    std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact equality is meant: the second run has to repeat the same arithmetic, not merely
        // come close.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
    // And the directions differ between particles.
    ASSERT_GE(first.size(), 2u);
    EXPECT_NE(first[0].x, first[1].x);
}

}  // namespace
