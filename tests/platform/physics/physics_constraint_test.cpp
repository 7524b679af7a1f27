/*
 * Checks how a ParentConstraint places its object from weighted sources, offsets and a rest pose.
 * The fixture creates one source and one rig with the constraint on it, and each test then
 * registers sources, since none is added in the setup. Changes to sources or settings show on the
 * rig after the next World::Step, so every pose check follows one.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "physics/parent_constraint.h"
#include "support/world_fixture.h"

namespace {

using engine::ConstraintSource;
using engine::GameObject;
using engine::ParentConstraint;
using engine::Quaternion;
using engine::Vector3;
using engine::World;

class PhysicsConstraintTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        // The base setup runs first, before any object is created.
        WorldTest::SetUp();
        source = GameObject::Create("source")->transform();
        rig = GameObject::Create("rig");
        constraint = rig->AddComponent<ParentConstraint>();
    }
    engine::Transform* source = nullptr;
    GameObject* rig = nullptr;
    ParentConstraint* constraint = nullptr;
};

TEST_F(PhysicsConstraintTest, FollowsTheSourceWithItsOffsetsAfterUpdate) {
    // The returned index is what the offset setters below take.
    EXPECT_EQ(constraint->AddSource({source, 1}), 0);
    constraint->SetTranslationOffset(0, {0, 2, -3});
    constraint->SetRotationOffset(0, {10, 0, 0});
    source->SetPosition({5, 0, 0});
    source->SetEulerAngles({0, 90, 0});
    World::Step();
    // The offset turns with the source: -3 along its forward (+x) is -3 in x.
    EXPECT_EQ(rig->transform()->position(), Vector3(2, 2, 0));
    // The offset is multiplied on the right, so its 10 degrees tilt around the source's turned x
    // axis and not the world's.
    EXPECT_EQ(rig->transform()->rotation(),
              Quaternion::Euler(0, 90, 0) * Quaternion::Euler(10, 0, 0));
    source->SetPosition({6, 0, 0});
    World::Step();
    EXPECT_EQ(rig->transform()->position(), Vector3(3, 2, 0));
}

TEST_F(PhysicsConstraintTest, BlendsWeightedSourcesAndTheRestPose) {
    engine::Transform* other = GameObject::Create("other")->transform();
    other->SetPosition({0, 0, 4});
    source->SetPosition({4, 0, 0});
    constraint->AddSource({source, 3});
    constraint->AddSource({other, 1});
    // Weights are divided by their sum: (3 x (4, 0, 0) + 1 x (0, 0, 4)) / 4 = (3, 0, 1).
    World::Step();
    EXPECT_EQ(rig->transform()->position(), Vector3(3, 0, 1));

    constraint->SetTranslationAtRest({0, 10, 0});
    constraint->SetWeight(0.5f);
    // Half weight lands midway between the rest pose (0, 10, 0) and the blended (3, 0, 1).
    World::Step();
    EXPECT_EQ(rig->transform()->position(), Vector3(1.5f, 5, 0.5f));

    constraint->SetWeight(1);
    // With both source weights at 0 there is no sum to divide by, so the rest pose applies even
    // though the constraint's own weight is 1.
    constraint->SetSource(0, {source, 0});
    constraint->SetSource(1, {other, 0});
    World::Step();
    EXPECT_EQ(rig->transform()->position(), Vector3(0, 10, 0)) << "no weight: the rest pose";
}

TEST_F(PhysicsConstraintTest, InactiveConstraintsAndDestroyedSourcesLeaveThePoseAlone) {
    constraint->AddSource({source, 1});
    source->SetPosition({1, 0, 0});
    World::Step();
    // Switched off, the constraint leaves the rig at its last solved pose and does not return it
    // to rest.
    constraint->SetConstraintActive(false);
    source->SetPosition({9, 0, 0});
    World::Step();
    EXPECT_EQ(rig->transform()->position(), Vector3(1, 0, 0));
    constraint->SetConstraintActive(true);
    // The constraint is active again but has lost its one source, which has the same effect as
    // having no weight.
    engine::Destroy(source->gameObject());
    World::Step();
    EXPECT_EQ(rig->transform()->position(), Vector3::zero()) << "back at rest";
}

TEST_F(PhysicsConstraintTest, UnderAParentTheLocalPoseIsSolved) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({0, 1, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    rig->transform()->SetParent(parent->transform());
    constraint->AddSource({source, 1});
    source->SetPosition({4, 5, 6});
    World::Step();
    EXPECT_EQ(rig->transform()->position(), Vector3(4, 5, 6));
    // The world position is undone through the parent: ((4, 5, 6) - (0, 1, 0)) / 2 = (2, 2, 3).
    EXPECT_EQ(rig->transform()->localPosition(), Vector3(2, 2, 3));
}

TEST_F(PhysicsConstraintTest, BadIndicesAreLoggedAndHarmless) {
    engine::LogCapture log;
    // No source has been added, so all four indices are out of range. Each call logs one error;
    // the getters return an empty source and a zero vector.
    constraint->RemoveSource(0);
    constraint->SetTranslationOffset(2, {1, 1, 1});
    EXPECT_EQ(constraint->GetSource(5).sourceTransform, nullptr);
    EXPECT_EQ(constraint->GetRotationOffset(-1), Vector3::zero());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ParentConstraint."), 4);
    // The rejected calls must not leave anything behind that breaks the next solve.
    World::Step();
}

}  // namespace
