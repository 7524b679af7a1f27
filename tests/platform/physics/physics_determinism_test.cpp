/*
 * Runs one busy scene twice in the same process and requires the final poses to match bit for bit.
 * RunScene builds everything from loop indices and constants, steps the world for a fixed number
 * of frames and flattens the poses into floats. The world is reset between the runs, so anything
 * that leaks from the first run into the second shows up as a difference.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "physics/character_controller.h"
#include "physics/physics.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using engine::World;

// Pushes its kinematic body along x in the fixed step.
class Pusher : public engine::Component {
  public:
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        // The target is taken from the body's current position, so the pusher advances by 0.03
        // each fixed step for as long as the scene runs.
        body->MovePosition(body->position() + Vector3(0.03f, 0, 0));
    }
};

// Walks its controller through the pile under constant gravity.
class Walker : public engine::Component {
  public:
    void Update() override {
        GetComponent<engine::CharacterController>()->Move(Vector3(0.02f, -0.1f, 0.01f));
    }
};

// Builds a pile of bodies, a pusher, a walker and a trigger; runs it; returns every float of
// every pose, in creation order.
std::vector<float> RunScene() {
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({30, 1, 30});
    std::vector<GameObject*> objects;
    for (int i = 0; i < 16; ++i) {
        GameObject* go = GameObject::Create("body");
        // Four columns along x, four rows along z, and each body 0.9 higher than the last, so they
        // land one after another. Body 5, for example, starts at x 0.7 - 1 = -0.3, y 0.6 + 4.5 =
        // 5.1, z 0.6 - 1 = -0.4.
        go->transform()->SetPosition({(i % 4) * 0.7f - 1, 0.6f + i * 0.9f, (i / 4) * 0.6f - 1});
        go->transform()->SetEulerAngles({i * 7.0f, i * 13.0f, 0});
        // Odd bodies are spheres and even ones boxes, so the pile has mixed contacts.
        if (i % 2)
            go->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        else
            go->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.5f, 0.6f});
        go->AddComponent<Rigidbody>()->SetMass(1 + i * 0.1f);
        objects.push_back(go);
    }
    GameObject* pusher = GameObject::Create("pusher");
    pusher->transform()->SetPosition({-4, 0.5f, 0});
    pusher->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 3});
    pusher->AddComponent<Rigidbody>()->SetIsKinematic(true);
    pusher->AddComponent<Pusher>();
    objects.push_back(pusher);
    GameObject* walker = GameObject::Create("walker");
    walker->transform()->SetPosition({-2, 1, 2});
    walker->AddComponent<engine::CharacterController>()->SetCenter({0, 1, 0});
    walker->AddComponent<Walker>();
    objects.push_back(walker);

    std::vector<float> poses;
    for (int frame = 0; frame < 240; ++frame) {
        World::Step();
        // The blast comes halfway through and hits a pile that is already in contact. The walker
        // has no Rigidbody and is not among the bodies found.
        if (frame == 120)
            for (auto* body : engine::FindObjectsOfType<Rigidbody>())
                body->AddExplosionForce(8, {0, 0, 0}, 6, 0.5f, engine::ForceMode::Impulse);
    }
    for (GameObject* go : objects) {
        Vector3 p = go->transform()->position();
        engine::Quaternion q = go->transform()->rotation();
        // Seven floats per object, with the first body's height at index 1. The values are copied
        // out, so they outlive the objects when the world is reset.
        poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return poses;
}

class PhysicsDeterminismTest : public testsupport::WorldTest {};

TEST_F(PhysicsDeterminismTest, TwoRunsOfTheSameSceneGiveBitIdenticalPoses) {
    std::vector<float> first = RunScene();
    World::Reset();
    std::vector<float> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes allows no tolerance and even tells 0 from -0. The sizes are asserted equal
    // first, so the comparison stays inside both arrays.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The scene did move: the pile fell and spread.
    EXPECT_NE(first[1], 0.6f);
}

}  // namespace
