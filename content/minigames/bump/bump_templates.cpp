/*
 * Registers by name the builders that fill a bare root object with a bump rider or a contact
 * burst. The player and the computer rider each add their own rider component first, then share
 * one builder that adds the body, ball and figure and fills that component's fields. The shared
 * builder looks the burst up by name, so the burst is registered ahead of both riders. Riders also
 * share one animator controller and take their layers and ball size from the header's constants.
 */
#include "content/minigames/bump/bump_templates.h"

#include "content/palette.h"
#include "content/world_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "minigames/bump/ai_enemy.h"
#include "minigames/bump/player.h"
#include "nav/ai_path.h"
#include "nav/seeker.h"
#include "physics/collider.h"
#include "physics/layer_mask.h"
#include "physics/rigidbody.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using Lumoworks::MiniGames::Bump::CharacterBase;

const Color kPlayerOutfit{1, 1, 1, 1};
const Color kRiderOutfit{0.3f, 0.3f, 0.36f, 1};
const Color kSpark{1, 0.9f, 0.5f, 1};

std::shared_ptr<const engine::AnimatorController> RiderController() {
    using engine::AnimatorControllerParameterType;
    // Built on the first call and then shared by every rider. The names here are what code setting
    // these parameters has to use.
    static auto controller =
        world::Controller("Rider", {{"Idle", AnimatorControllerParameterType::Bool},
                                    {"Run", AnimatorControllerParameterType::Bool},
                                    {"Win", AnimatorControllerParameterType::Trigger}});
    return controller;
}

// The body every rider shares: the ball's body and collider on the root, which the ground ray
// starts from; the ball, which takes the rider's colour and spins; the figure standing on it.
void BuildRider(GameObject& root, CharacterBase& rider, Color outfit) {
    root.SetLayer(kBumpRiderLayer);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(1);
    body->SetDrag(1);
    // Collisions push the root without turning it, so the figure stays upright while the ball, a
    // separate child, spins.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    root.AddComponent<engine::SphereCollider>()->SetRadius(kBumpBallRadius);

    const float diameter = kBumpBallRadius * 2;
    rider.ball = world::Primitive("Ball", root.transform(), PrimitiveType::Sphere, {0, 0, 0},
                                  {diameter, diameter, diameter}, Color::white())
                     ->gameObject();

    auto* figure = GameObject::Create("Figure", root.transform());
    // The root is the ball's centre, so one radius up is the ball's top, where the figure's feet
    // belong.
    figure->transform()->SetLocalPosition({0, kBumpBallRadius, 0});
    world::Primitive("Body", figure->transform(), PrimitiveType::Capsule, {0, 0.45f, 0},
                     {0.5f, 0.3f, 0.4f}, outfit);
    world::Primitive("Head", figure->transform(), PrimitiveType::Sphere, {0, 1.05f, 0},
                     {0.4f, 0.4f, 0.4f}, kSkin);
    // The face looks where the rider goes.
    world::Primitive("Nose", figure->transform(), PrimitiveType::Sphere, {0, 1.05f, 0.2f},
                     {0.1f, 0.1f, 0.1f}, kSkin);
    auto* anim = figure->AddComponent<engine::Animator>();
    anim->SetRuntimeAnimatorController(RiderController());
    rider.anim = anim;

    rider.collisionParticlePrefab = engine::Templates::Find(kBumpContactBurstTemplate);
    rider.rayTarget = &root;
    // Measured from the ball's centre: at rest the ground is 0.6 below, so the ray reaches 0.4
    // past it. A larger ball radius needs a longer ray.
    rider.rayLenght = 1;
    // A bit mask, not a layer number: layer 10 gives 1 << 10 = 1024. Riders are on layer 11, so
    // the ray passes them by.
    rider.groundLayerForRaycast = 1 << kBumpGroundLayer;
}

void BuildPlayer(GameObject& root) {
    BuildRider(root, *root.AddComponent<Lumoworks::MiniGames::Bump::Player>(), kPlayerOutfit);
}

void BuildAIEnemy(GameObject& root) {
    // Added before the shared body is built, because BuildRider writes into this component.
    auto* enemy = root.AddComponent<Lumoworks::MiniGames::Bump::AIEnemy>();
    BuildRider(root, *enemy, kRiderOutfit);
    root.AddComponent<nav::Seeker>();
    auto* follower = root.AddComponent<nav::AIPath>();
    // Its target keeps moving: the path is searched again often.
    follower->repathRate = 0.25f;
    enemy->aiPath = follower;
}

// A short spray of sparks where two balls meet; it plays as it is made.
void BuildContactBurst(GameObject& root) {
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    auto& main = particles->main();
    main.duration = 0.15f;
    main.loop = false;
    main.startLifetime = 0.3f;
    main.startSpeed = 3;
    main.startSize = 0.12f;
    main.startColor = kSpark;
    // Over 0.15 s this rate gives about 7 sparks, and the last of them fade roughly 0.45 s after
    // the start.
    particles->emission().rateOverTime = 50;
}

}  // namespace

void RegisterBumpTemplates() {
    engine::LayerMask::SetLayerName(kBumpGroundLayer, "BumpGround");
    engine::LayerMask::SetLayerName(kBumpRiderLayer, "BumpRider");
    engine::Templates::Register(engine::MakeTemplate(kBumpContactBurstTemplate, BuildContactBurst));
    engine::Templates::Register(engine::MakeTemplate(kBumpPlayerTemplate, BuildPlayer));
    engine::Templates::Register(engine::MakeTemplate(kBumpAIEnemyTemplate, BuildAIEnemy));
}

}  // namespace content
