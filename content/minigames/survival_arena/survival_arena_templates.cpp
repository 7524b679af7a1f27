#include "content/minigames/survival_arena/survival_arena_templates.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "character/character_input.h"
#include "character/third_person_controller.h"
#include "content/minigames/survival_arena/beam_phases.h"
#include "content/palette.h"
#include "content/world_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "minigames/survival_arena/enemy_handler_patrolling.h"
#include "minigames/survival_arena/enemy_handler_tracking.h"
#include "minigames/survival_arena/enemy_handler_wandering.h"
#include "minigames/survival_arena/player_ai.h"
#include "minigames/survival_arena/player_human.h"
#include "minigames/survival_arena/ragdoll_handler.h"
#include "nav/ai_path.h"
#include "nav/seeker.h"
#include "physics/ball_joint.h"
#include "physics/character_controller.h"
#include "physics/collider.h"
#include "physics/layer_mask.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
namespace arena = Lumoworks::MiniGames::SurvivalArena;

const Color kHumanOutfit{0.15f, 0.75f, 0.55f, 1};
const Color kAIOutfit{0.62f, 0.45f, 0.85f, 1};
const Color kIndicator{1, 0.95f, 0.35f, 1};
const Color kTrackingHull{0.92f, 0.3f, 0.22f, 1};
const Color kPatrollingHull{0.25f, 0.5f, 0.95f, 1};
const Color kWanderingHull{0.95f, 0.72f, 0.15f, 1};
const Color kRotor{0.2f, 0.2f, 0.24f, 1};
const Color kDanger{1, 0.25f, 0.15f, 1};

constexpr float kWalkSpeed = 4.5f;
// The contestants' capsule, standing on its bottom at the object's origin.
constexpr float kBodyRadius = 0.35f;
constexpr float kBodyHeight = 1.9f;
// The computer player's obstacle trigger reaches this far past its controller.
constexpr float kTouchMargin = 0.1f;
constexpr float kBoneMass = 2;

// The drones hover this high over the floor their origin is placed on.
constexpr float kDroneHeight = 2.5f;
constexpr float kBeamRadius = 1.2f;
// The beam's lethal zone reaches this far below the floor, so that it is as wide at the floor
// as higher up.
constexpr float kBeamDepth = 0.3f;
constexpr float kTrackingSpeed = 3;
constexpr float kPatrollingSpeed = 2.75f;
constexpr float kWanderingSpeed = 2.5f;
constexpr int kRingPoints = 32;

// A colour the death greys out (it fades the material's "_Saturation").
std::shared_ptr<engine::Material> Fading(const std::string& name, Color color) {
    auto material = world::Colored(name, color);
    material->SetFloat("_Saturation", 1);
    return material;
}

// A bone of the ragdoll (an upright capsule, a ball when as high as wide), kinematic while its
// player lives.
engine::Rigidbody* Bone(const char* name, Transform* parent, Vector3 position, float radius,
                        float height) {
    auto* bone = GameObject::Create(name, parent);
    bone->SetLayer(kArenaRagdollLayer);
    bone->transform()->SetLocalPosition(position);
    auto* collider = bone->AddComponent<engine::CapsuleCollider>();
    collider->SetRadius(radius);
    collider->SetHeight(height);
    auto* body = bone->AddComponent<engine::Rigidbody>();
    body->SetMass(kBoneMass);
    body->SetIsKinematic(true);
    return body;
}

// Holds the next bone at the anchor (in the bone's space), bending by the swing and turning by
// the twist about the body's length.
void Joint(engine::Rigidbody& bone, engine::Rigidbody& next, Vector3 anchor, float swing,
           float twist) {
    auto* joint = bone.gameObject()->AddComponent<engine::BallJoint>();
    joint->SetConnectedBody(&next);
    joint->SetAnchor(anchor);
    // The swing axis first: each must stay at right angles to the other as they are set.
    joint->SetSwingAxis({0, 0, 1});
    joint->SetAxis({0, 1, 0});
    joint->SetSwing1Limit(swing);
    joint->SetSwing2Limit(swing);
    joint->SetTwistLimit(twist);
}

// What both kinds of contestant share: the capsule controller walked by the third-person
// controller from the move input; the ragdoll of three jointed bones, "root.x" the hips; the body
// hanging from the bones, its outfit as material 1, every part greyed out by the death; the camera
// root.
void BuildContestant(GameObject& root, arena::PlayerBase& player, Color outfit) {
    root.SetLayer(kArenaPlayerLayer);
    auto* controller = root.AddComponent<engine::CharacterController>();
    controller->SetRadius(kBodyRadius);
    controller->SetHeight(kBodyHeight);
    controller->SetCenter({0, kBodyHeight / 2, 0});
    root.AddComponent<character::CharacterInput>();
    root.AddComponent<character::ThirdPersonController>()->SetMoveSpeed(kWalkSpeed);

    auto* armature = GameObject::Create("Armature", root.transform());
    // The ragdoll hands the bones from this to physics.
    armature->AddComponent<engine::Animator>();
    auto* ragdoll = armature->AddComponent<arena::RagdollHandler>();
    engine::Rigidbody* hips = Bone("root.x", armature->transform(), {0, 0.55f, 0}, 0.3f, 0.7f);
    engine::Rigidbody* spine = Bone("spine", hips->transform(), {0, 0.5f, 0}, 0.3f, 0.7f);
    engine::Rigidbody* head = Bone("head", spine->transform(), {0, 0.65f, 0}, 0.22f, 0.44f);
    Joint(*hips, *spine, {0, 0.25f, 0}, 30, 20);
    Joint(*spine, *head, {0, 0.4f, 0}, 40, 45);
    ragdoll->rigidbodies = {hips, spine, head};

    auto* bodyObject = GameObject::Create("Body", hips->transform());
    bodyObject->transform()->SetLocalPosition({0, 0.2f, 0});
    bodyObject->transform()->SetLocalScale({0.64f, 0.7f, 0.5f});
    auto* body = bodyObject->AddComponent<engine::SkinnedMeshRenderer>();
    body->SetSharedMesh(engine::Mesh::SharedPrimitive(PrimitiveType::Capsule));
    body->SetSharedMaterials({Fading("Skin", kSkin), Fading("Outfit", outfit)});
    body->SetBones({hips->transform(), spine->transform(), head->transform()});
    body->SetRootBone(hips->transform());
    // The head draws with the body's own skin, so that the death greys it with the body.
    const auto skin = body->materials()[0];
    world::Primitive("Face", head->transform(), PrimitiveType::Sphere, {0, 0, 0},
                     {0.44f, 0.44f, 0.44f}, kSkin)
        ->SetSharedMaterial(skin);
    // The nose shows where the player faces.
    world::Primitive("Nose", head->transform(), PrimitiveType::Sphere, {0, 0, 0.2f},
                     {0.12f, 0.12f, 0.12f}, kSkin)
        ->SetSharedMaterial(skin);
    player.baseMesh = body;

    player.cameraRoot = GameObject::Create("CameraRoot", root.transform())->transform();
    player.cameraRoot->SetLocalPosition({0, 1.2f, 0});
}

void BuildHuman(GameObject& root) {
    auto* human = root.AddComponent<arena::PlayerHuman>();
    BuildContestant(root, *human, kHumanOutfit);
    // A diamond over the head, to find oneself in the crowd.
    auto* indicator = GameObject::Create("Indicator", root.transform());
    indicator->transform()->SetLocalPosition({0, 2.45f, 0});
    world::Primitive("Diamond", indicator->transform(), PrimitiveType::Cube, {0, 0, 0},
                     {0.3f, 0.3f, 0.08f}, kIndicator, {0, 0, 45});
    human->indicator = indicator->transform();
}

void BuildAI(GameObject& root) {
    auto* ai = root.AddComponent<arena::PlayerAI>();
    BuildContestant(root, *ai, kAIOutfit);
    root.AddComponent<nav::Seeker>();
    // It only steers: its desired velocity (up to 1) is the move input of the walk.
    auto* follower = root.AddComponent<nav::AIPath>();
    follower->maxSpeed = 1;
    follower->updatePosition = false;
    follower->updateRotation = false;
    auto* touch = root.AddComponent<engine::CapsuleCollider>();
    touch->SetIsTrigger(true);
    touch->SetRadius(kBodyRadius + kTouchMargin);
    touch->SetHeight(kBodyHeight + 2 * kTouchMargin);
    touch->SetCenter({0, kBodyHeight / 2, 0});
}

// A particle effect played and stopped by the drone.
engine::ParticleSystem* Effect(GameObject& go, float duration, bool loop, float rate, float speed,
                               float lifetime, float size, Color color) {
    auto* particles = go.AddComponent<engine::ParticleSystem>();
    auto& main = particles->main();
    main.duration = duration;
    main.loop = loop;
    main.startLifetime = lifetime;
    main.startSpeed = speed;
    main.startSize = size;
    main.startColor = color;
    main.playOnAwake = false;
    particles->emission().rateOverTime = rate;
    return particles;
}

// The ring on the floor around the drone, the width of its beam, with motes rising inside; the
// drone shrinks it away once it has fired.
engine::ParticleSystem* TargetMarker(Transform* drone) {
    auto* marker = GameObject::Create("TargetMarker", drone);
    marker->transform()->SetLocalPosition({0, 0.05f, 0});
    auto* ring = marker->AddComponent<engine::LineRenderer>();
    ring->SetUseWorldSpace(false);
    std::vector<Vector3> points;
    for (int i = 0; i <= kRingPoints; ++i) {
        const float angle = 2 * engine::Mathf::PI * static_cast<float>(i) / kRingPoints;
        points.push_back({kBeamRadius * std::cos(angle), 0, kBeamRadius * std::sin(angle)});
    }
    ring->SetPositions(std::move(points));
    ring->SetStartWidth(0.12f);
    ring->SetEndWidth(0.12f);
    ring->SetStartColor(kDanger);
    ring->SetEndColor(kDanger);
    return Effect(*marker, 1, true, 12, 0.6f, 0.8f, 0.12f, kDanger);
}

// Lit from within: bright even on the side away from the light.
void Glowing(engine::MeshRenderer* renderer, Color emission) {
    renderer->sharedMaterial()->SetColor("_EmissionColor", emission);
}

// The beam: sparks at the drone's eye through the warm-up, then the column down to the floor
// while it kills (BeamPhases tells them apart).
engine::ParticleSystem* Beam(Transform* drone) {
    constexpr float top = kDroneHeight - 0.2f;
    auto* beam = GameObject::Create("Beam", drone);
    beam->transform()->SetLocalPosition({0, top, 0});
    auto* column = GameObject::Create("Column", beam->transform());
    column->transform()->SetLocalPosition({0, -top / 2, 0});
    // The unit cylinder is 2 high.
    Glowing(world::Primitive("Glow", column->transform(), PrimitiveType::Cylinder, {0, 0, 0},
                             {2 * kBeamRadius, top / 2, 2 * kBeamRadius},
                             {kDanger.r, kDanger.g, kDanger.b, 0.5f}),
            {0.7f, 0.1f, 0.05f, 1});
    Glowing(world::Primitive("Core", column->transform(), PrimitiveType::Cylinder, {0, 0, 0},
                             {0.5f, top / 2, 0.5f}, {1, 0.6f, 0.5f, 0.9f}),
            {0.7f, 0.35f, 0.25f, 1});
    column->SetActive(false);
    beam->AddComponent<BeamPhases>()->column = column;
    return Effect(*beam, 1, true, 40, 2, 0.4f, 0.15f, {1, 0.6f, 0.4f, 1});
}

// A hovering drone: the follower walks it through a capsule controller around its hull (which
// meets only the floor layer, so it glides over low obstacles); its beam trigger is a column of
// the beam's radius from below the floor up to the hull, on a body of its own object so that the
// drone hears what enters it.
void BuildDrone(GameObject& root, arena::EnemyHandlerBase& enemy, Color hull, float speed) {
    root.SetLayer(kArenaDroneLayer);
    root.AddComponent<nav::Seeker>();
    root.AddComponent<nav::AIPath>()->maxSpeed = speed;
    auto* controller = root.AddComponent<engine::CharacterController>();
    controller->SetRadius(0.45f);
    controller->SetHeight(0.9f);
    controller->SetCenter({0, kDroneHeight, 0});
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);

    auto* zone = GameObject::Create("BeamZone", root.transform());
    zone->SetLayer(kArenaBeamLayer);
    auto* trigger = zone->AddComponent<engine::CapsuleCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(kBeamRadius);
    trigger->SetHeight(kDroneHeight + kBeamDepth + 2 * kBeamRadius);
    trigger->SetCenter({0, (kDroneHeight - kBeamDepth) / 2, 0});

    auto* frame = GameObject::Create("Hull", root.transform());
    frame->transform()->SetLocalPosition({0, kDroneHeight, 0});
    world::Primitive("Shell", frame->transform(), PrimitiveType::Sphere, {0, 0, 0}, {1, 0.35f, 1},
                     hull);
    world::Primitive("Eye", frame->transform(), PrimitiveType::Sphere, {0, -0.15f, 0},
                     {0.28f, 0.28f, 0.28f}, kDanger);
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.55f, 0.55f})
            world::Primitive("Rotor", frame->transform(), PrimitiveType::Cylinder, {x, 0.12f, z},
                             {0.45f, 0.02f, 0.45f}, kRotor);

    enemy.targetParticle = TargetMarker(root.transform());
    enemy.beamParticle = Beam(root.transform());
}

template <class Kind>
auto DroneBuilder(Color hull, float speed) {
    return [hull, speed](GameObject& root) {
        BuildDrone(root, *root.AddComponent<Kind>(), hull, speed);
    };
}

// The layer meets the other one only, of the layers 0-31.
void MeetOnly(int layer, int met) {
    for (int other = 0; other < 32; ++other)
        engine::Physics::IgnoreLayerCollision(layer, other, other != met);
}

}  // namespace

void RegisterSurvivalArenaTemplates() {
    engine::LayerMask::SetLayerName(kArenaFloorLayer, "ArenaFloor");
    engine::LayerMask::SetLayerName(kArenaPlayerLayer, "ArenaPlayer");
    engine::LayerMask::SetLayerName(kArenaRagdollLayer, "ArenaRagdoll");
    engine::LayerMask::SetLayerName(kArenaDroneLayer, "ArenaDrone");
    engine::LayerMask::SetLayerName(kArenaBeamLayer, "ArenaBeam");
    MeetOnly(kArenaDroneLayer, kArenaFloorLayer);
    MeetOnly(kArenaBeamLayer, kArenaPlayerLayer);
    engine::Physics::IgnoreLayerCollision(kArenaRagdollLayer, kArenaPlayerLayer);
    // Contestants walk through one another: two may be placed on one node.
    engine::Physics::IgnoreLayerCollision(kArenaPlayerLayer, kArenaPlayerLayer);

    engine::Templates::Register(engine::MakeTemplate(kArenaPlayerHumanTemplate, BuildHuman));
    engine::Templates::Register(engine::MakeTemplate(kArenaPlayerAITemplate, BuildAI));
    engine::Templates::Register(engine::MakeTemplate(
        kArenaTrackingDroneTemplate,
        DroneBuilder<arena::EnemyHandlerTracking>(kTrackingHull, kTrackingSpeed)));
    engine::Templates::Register(engine::MakeTemplate(
        kArenaPatrollingDroneTemplate,
        DroneBuilder<arena::EnemyHandlerPatrolling>(kPatrollingHull, kPatrollingSpeed)));
    engine::Templates::Register(engine::MakeTemplate(
        kArenaWanderingDroneTemplate,
        DroneBuilder<arena::EnemyHandlerWandering>(kWanderingHull, kWanderingSpeed)));
}

}  // namespace content
