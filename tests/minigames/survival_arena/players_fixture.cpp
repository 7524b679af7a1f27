/*
 * Assembles contestants component by component in code, with no scene or prefab content. MakeHuman
 * and MakeAI create a placed root, add the player component and hand it to Dress, which hangs the
 * shared parts on it and fills the player's mesh and camera fields. Outfit and Ragdoll reach those
 * parts later through the player, so they need a player that went through Dress. Run then steps
 * the world.
 */
#include "players_fixture.h"

#include "character/character_input.h"
#include "character/third_person_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "nav/ai_path.h"
#include "nav/astar_path.h"
#include "nav/seeker.h"
#include "physics/character_controller.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"

namespace arenatest {

using engine::GameObject;
using engine::Vector3;

namespace {

// Bones are siblings under the given parent, not a chain, and the order of calls sets their order
// in ragdoll.rigidbodies: "root.x" is 0, "spine" 1 and "head" 2.
void Bone(const char* name, engine::Transform* parent, Vector3 localPosition,
          RagdollHandler& ragdoll) {
    auto* bone = GameObject::Create(name, parent);
    bone->transform()->SetLocalPosition(localPosition);
    bone->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    auto* body = bone->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    ragdoll.rigidbodies.emplace_back(body);
}

}  // namespace

// Expects the player component to be on its object already, and one call per player, since it adds
// every part without looking for an existing one.
void PlayersTest::Dress(PlayerBase& player) {
    GameObject* root = player.gameObject();
    auto* controller = root->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.3f);
    controller->SetHeight(1.8f);
    // Half the height, so the capsule stands on the root's origin: 0.9 - 1.8 / 2 = 0.
    controller->SetCenter({0, 0.9f, 0});
    root->AddComponent<character::CharacterInput>();
    root->AddComponent<character::ThirdPersonController>()->SetMoveSpeed(4.5f);
    root->AddComponent<engine::Animator>();

    auto* body = GameObject::Create("Body", root->transform());
    auto* mesh = body->AddComponent<engine::SkinnedMeshRenderer>();
    // Both materials are created anew for each player, so recolouring one contestant leaves the
    // others alone.
    auto skin = std::make_shared<engine::Material>("Skin");
    auto outfit = std::make_shared<engine::Material>("Outfit");
    outfit->SetColor(kOutfit);
    for (const auto& material : {skin, outfit})
        material->SetFloat("_Saturation", 1);
    // Outfit() reads index 1, so this order must hold.
    mesh->SetSharedMaterials({skin, outfit});
    player.baseMesh = mesh;

    auto* armature = GameObject::Create("Armature", root->transform());
    armature->AddComponent<engine::Animator>();
    auto* ragdoll = armature->AddComponent<RagdollHandler>();
    Bone("root.x", armature->transform(), {0, 1.0f, 0}, *ragdoll);
    Bone("spine", armature->transform(), {0, 1.3f, 0}, *ragdoll);
    Bone("head", armature->transform(), {0, 1.7f, 0}, *ragdoll);

    auto* cameraRoot = GameObject::Create("CameraRoot", root->transform());
    player.cameraRoot = cameraRoot->transform();
}

PlayerHuman* PlayersTest::MakeHuman(Vector3 position) {
    auto* root = GameObject::Create("PlayerHuman");
    // Placed before any component is added, so they all start at the final position.
    root->transform()->SetPosition(position);
    auto* human = root->AddComponent<PlayerHuman>();
    Dress(*human);
    human->indicator = GameObject::Create("Indicator", root->transform())->transform();
    return human;
}

PlayerAI* PlayersTest::MakeAI(Vector3 position) {
    auto* root = GameObject::Create("PlayerAI");
    root->transform()->SetPosition(position);
    auto* ai = root->AddComponent<PlayerAI>();
    Dress(*ai);
    root->AddComponent<nav::Seeker>();
    auto* follower = root->AddComponent<nav::AIPath>();
    follower->maxSpeed = 1;
    follower->updatePosition = false;
    follower->updateRotation = false;
    auto* trigger = root->AddComponent<engine::CapsuleCollider>();
    trigger->SetIsTrigger(true);
    // The extra 0.1 of radius lets the trigger overlap things beside the player that the
    // controller's 0.3 does not reach.
    trigger->SetRadius(0.4f);
    trigger->SetHeight(1.8f);
    trigger->SetCenter({0, 0.9f, 0});
    return ai;
}

nav::AstarPath* PlayersTest::MakeGraph(int width, int depth) {
    engine::World::BuildScope build;
    auto* astar = GameObject::Create("Pathfinder")->AddComponent<nav::AstarPath>();
    auto& graph = astar->gridGraph;
    graph.width = width;
    graph.depth = depth;
    graph.nodeSize = 1;
    // Half the span between the first and last node. For 5 x 3 nodes this gives (2, 0, 1), so x
    // runs from 0 to 4 and z from 0 to 2.
    graph.center = Vector3((width - 1) * 0.5f, 0, (depth - 1) * 0.5f);
    graph.sampler = [](Vector3) { return nav::NodeSample{true, 0.0f}; };
    return astar;
}

engine::Rigidbody* PlayersTest::MakeLooseBody(Vector3 position) {
    auto* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition(position);
    crate->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    auto* body = crate->AddComponent<engine::Rigidbody>();
    // Without gravity the body stays where it was put until something pushes it.
    body->SetUseGravity(false);
    return body;
}

engine::Material& PlayersTest::Outfit(PlayerBase& player) {
    return *player.baseMesh->materials()[1];
}

RagdollHandler& PlayersTest::Ragdoll(PlayerBase& player) {
    return *player.GetRagdollHandler();
}

// Steps whole frames until the sum reaches the length, so 0.01 s still takes one frame and zero
// takes none.
void PlayersTest::Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame)
        engine::World::Step();
}

}  // namespace arenatest
