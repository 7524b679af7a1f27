/*
 * Builds the game objects of red-light-green-light in code and registers each build function under
 * a template name. A build function receives an empty root and fills it with components and child
 * objects. Player and computer runner each add their own character component first, then pass it
 * to BuildRunnerBody, which builds the common body and writes pointers to its parts into that
 * component. The animator controller and the body mesh are function statics, so the runners share
 * one of each. Bullet and dust puff stand apart from the runners and share only the burst settings
 * with them.
 */
#include "content/minigames/red_light_green_light/red_light_green_light_templates.h"

#include <vector>

#include "content/palette.h"
#include "content/world_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "flow/ragdoll_handler.h"
#include "flow/touch_joystick.h"
#include "minigames/red_light_green_light/ai_character.h"
#include "minigames/red_light_green_light/bullet.h"
#include "minigames/red_light_green_light/player.h"
#include "physics/character_controller.h"
#include "physics/collider.h"
#include "physics/layer_mask.h"
#include "physics/rigidbody.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using Lumoworks::MiniGames::RedLightGreenLight::CharacterBase;

const Color kPlayerOutfit{0.1f, 0.62f, 0.55f, 1};
const Color kRunnerOutfit{0.35f, 0.55f, 0.35f, 1};
const Color kWarning{1, 0.85f, 0.1f, 1};

// Built on the first call and handed out again on later ones, so a parameter added here reaches
// the player and the computer runners alike.
std::shared_ptr<const engine::AnimatorController> RunnerController() {
    using engine::AnimatorControllerParameterType;
    static auto controller =
        world::Controller("Runner", {{"run", AnimatorControllerParameterType::Trigger},
                                     {"stop", AnimatorControllerParameterType::Trigger},
                                     {"dance", AnimatorControllerParameterType::Trigger},
                                     {"characterSpeed", AnimatorControllerParameterType::Float},
                                     {"stopPosIndex", AnimatorControllerParameterType::Float}});
    return controller;
}

// The body every runner shares until the round gives it a skin.
std::shared_ptr<engine::Mesh> RunnerMesh() {
    static auto mesh = engine::Mesh::CreateCapsule();
    return mesh;
}

// A body part of the ragdoll: kinematic while the animation drives it.
engine::Transform* Bone(const char* name, engine::Transform* parent, Vector3 position,
                        Vector3 size) {
    auto* bone = GameObject::Create(name, parent);
    bone->SetLayer(kRunnerLayer);
    // The position is relative to the parent bone, so moving one bone carries along those hung
    // below it.
    bone->transform()->SetLocalPosition(position);
    bone->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* body = bone->AddComponent<engine::Rigidbody>();
    body->SetMass(5);
    body->SetIsKinematic(true);
    return bone->transform();
}

// A short burst of particles, played when asked.
engine::ParticleSystem* AddBurst(GameObject& go, Color color, float size) {
    auto* particles = go.AddComponent<engine::ParticleSystem>();
    auto& main = particles->main();
    // Emitting 60 a second for 0.3 seconds gives about 18 particles, and the last of them is gone
    // roughly 0.9 seconds after the start (0.3 of emission plus 0.6 of lifetime).
    main.duration = 0.3f;
    main.loop = false;
    main.startLifetime = 0.6f;
    main.startSpeed = 3;
    main.startSize = size;
    main.startColor = color;
    main.playOnAwake = false;
    particles->emission().rateOverTime = 60;
    return particles;
}

// Puts the burst on a child of its own, so that it can sit at an offset from the parent.
engine::ParticleSystem* Burst(const char* name, engine::Transform* parent, Vector3 position,
                              Color color, float size) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    return AddBurst(*go, color, size);
}

// The body every runner shares: capsule controller, skinned body with the outfit as material 1,
// three ragdoll bones ("root.x" the hips), number holder, warning icon and death burst.
void BuildRunnerBody(GameObject& root, CharacterBase& runner, Color outfit) {
    root.SetLayer(kRunnerLayer);
    auto* controller = root.AddComponent<engine::CharacterController>();
    // With height 2 and the centre at y 1 the capsule runs from y 0 to y 2, so the root's origin
    // is at the runner's feet.
    controller->SetCenter({0, 1, 0});
    controller->SetRadius(0.4f);
    controller->SetHeight(2);
    root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(RunnerController());

    // Each bone hangs from the one before, so the heights add up: hips at 0.9, chest at 0.9 + 0.5
    // = 1.4, head at 1.4 + 0.55 = 1.95 above the root.
    engine::Transform* hips = Bone("root.x", root.transform(), {0, 0.9f, 0}, {0.6f, 0.5f, 0.35f});
    engine::Transform* chest = Bone("spine", hips, {0, 0.5f, 0}, {0.6f, 0.5f, 0.35f});
    engine::Transform* head = Bone("head", chest, {0, 0.55f, 0}, {0.45f, 0.45f, 0.45f});
    world::Primitive("Face", head, PrimitiveType::Sphere, {0, 0, 0}, {0.45f, 0.45f, 0.45f}, kSkin);

    auto* bodyObject = GameObject::Create("Body", root.transform());
    bodyObject->transform()->SetLocalPosition({0, 1, 0});
    bodyObject->transform()->SetLocalScale({0.7f, 0.55f, 0.5f});
    auto* body = bodyObject->AddComponent<engine::SkinnedMeshRenderer>();
    body->SetSharedMesh(RunnerMesh());
    auto outfitMaterial = world::Colored("Outfit", outfit);
    // 1 is full colour; setting it here gives the material the property from the start.
    outfitMaterial->SetFloat("_Saturation", 1);
    auto skinMaterial = world::Colored("Skin", kSkin);
    skinMaterial->SetFloat("_Saturation", 1);
    body->SetSharedMaterials({skinMaterial, outfitMaterial});
    body->SetBones({hips, chest, head});
    body->SetRootBone(hips);

    // Called after the bones are made: it is handed no list, so the bodies have to be in place by
    // now.
    root.AddComponent<Lumoworks::MiniGames::RagdollHandler>()->SetRigidbodies();

    auto* holder = GameObject::Create("NumberHolder", root.transform());
    holder->transform()->SetLocalPosition({0, 2.5f, 0});
    auto* number =
        GameObject::Create("Number", holder->transform())->AddComponent<engine::TextMesh>();
    number->characterSize = 0.3f;

    // Hidden in two ways, by a scale of zero and by being inactive: to show it, code must both
    // activate it and scale it up.
    engine::MeshRenderer* warning = world::Primitive(
        "Warning", root.transform(), PrimitiveType::Sphere, {0, 2.9f, 0}, {0, 0, 0}, kWarning);
    warning->gameObject()->SetActive(false);

    runner.baseMesh = body;
    // Despite its name the field takes the text on the inner Number object, not the NumberHolder
    // object that lifts it over the head.
    runner.numberHolder = number;
    runner.warningImage = warning->gameObject();
    runner.deadParticle = Burst("DeadParticle", root.transform(), {0, 1, 0}, Color::red(), 0.25f);
}

// The player component comes before the body because BuildRunnerBody needs it to write the parts
// into. Joystick and indicator are what this runner has beyond the computer's.
void BuildPlayer(GameObject& root) {
    auto* player = root.AddComponent<Lumoworks::MiniGames::RedLightGreenLight::Player>();
    root.AddComponent<Lumoworks::MiniGames::TouchJoystick>();
    BuildRunnerBody(root, *player, kPlayerOutfit);
    // A flat disc at the feet: the unit cylinder is 2 high, so a y scale of 0.01 makes it 0.02
    // thick, and centred at 0.02 it spans 0.01 to 0.03, just clear of the root's ground level.
    player->indicator = world::Primitive("Indicator", root.transform(), PrimitiveType::Cylinder,
                                         {0, 0.02f, 0}, {1.4f, 0.01f, 1.4f}, {1, 1, 1, 0.6f})
                            ->gameObject();
}

void BuildComputerRunner(GameObject& root) {
    auto* runner = root.AddComponent<Lumoworks::MiniGames::RedLightGreenLight::AICharacter>();
    BuildRunnerBody(root, *runner, kRunnerOutfit);
}

// A glowing ball that homes in on its target.
void BuildBullet(GameObject& root) {
    root.SetLayer(kBulletLayer);
    auto* bullet = root.AddComponent<Lumoworks::MiniGames::RedLightGreenLight::Bullet>();
    bullet->skin = world::Primitive("Skin", root.transform(), PrimitiveType::Sphere, {0, 0, 0},
                                    {0.25f, 0.25f, 0.25f}, Color::white());
    auto* collider = root.AddComponent<engine::SphereCollider>();
    // Wider than the visible ball, whose scale of 0.25 gives a radius of 0.125, so a hit registers
    // slightly before the ball appears to touch.
    collider->SetRadius(0.2f);
    collider->SetIsTrigger(true);
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics neither pulls the ball down nor pushes it off its
    // course.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    bullet->collisionParticle =
        Burst("Hit", root.transform(), {0, 0, 0}, {1, 0.4f, 0.2f, 1}, 0.15f);
}

// The burst sits on the root itself, and it does not play on awake, so whoever creates a puff has
// to play it.
void BuildDustPuff(GameObject& root) {
    AddBurst(root, {0.85f, 0.8f, 0.7f, 0.8f}, 0.4f);
}

}  // namespace

// Has to run before anything is created from these template names. It names the two layers but
// sets no collision rule between them.
void RegisterRedLightGreenLightTemplates() {
    engine::LayerMask::SetLayerName(kRunnerLayer, "Runner");
    engine::LayerMask::SetLayerName(kBulletLayer, "Bullet");
    engine::Templates::Register(engine::MakeTemplate(kRlglPlayerTemplate, BuildPlayer));
    engine::Templates::Register(engine::MakeTemplate(kRlglRunnerTemplate, BuildComputerRunner));
    engine::Templates::Register(engine::MakeTemplate(kRlglBulletTemplate, BuildBullet));
    engine::Templates::Register(engine::MakeTemplate(kDustPuffTemplate, BuildDustPuff));
}

}  // namespace content
