// The toolbox's 2D physics members: explosion pushes that fall off with the distance, and
// polygon colliders shaped by a sprite's physics shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "core/polygon_collider2d_extensions.h"
#include "core/rigidbody2d_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "physics2d/physics2d.h"
#include "support/world_fixture.h"

namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;
namespace Explosion = Lumoworks::Rigidbody2DExtensions;

constexpr float kStep = 0.02f;

class Physics2DExtensionsTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Without gravity the velocity after a step comes from the explosion alone. The base SetUp
        // runs first, so that its own setup can't undo this.
        engine::Physics2D::SetGravity({0, 0});
    }
    // Each call makes a new body, so no velocity is left over from an earlier case.
    static Rigidbody2D* Body(Vector2 at, float mass) {
        GameObject* go = GameObject::Create("body");
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetMass(mass);
        return body;
    }
};

// The push is force x (1 - distance / radius), directed away from the centre. One unit away it is
// 10 x (1 - 1 / 4) = 7.5, and from the radius outward it is 0, never a pull. At the centre there
// is no direction, so nothing is pushed.
TEST_F(Physics2DExtensionsTest, AnExplosionPushesByItsLinearFallOff) {
    struct Case {
        const char* name;
        Vector2 at;
        // When empty, the overload without uplift is called, so both overloads are covered.
        std::optional<float> uplift;
        Vector2 force;  // the push expected over the step
    };
    // Force 10 at (1, 1, 5) with radius 4; the depth of the explosion plays no part.
    const Case cases[] = {
        {"a quarter of the radius away", {2, 1}, {}, {7.5f, 0}},
        {"half the radius away, diagonally",
         {1 + std::sqrt(2.0f), 1 + std::sqrt(2.0f)},
         {},
         Vector2(1, 1).normalized() * 5},
        {"at the centre", {1, 1}, {}, {0, 0}},
        {"at the radius", {5, 1}, {}, {0, 0}},
        {"beyond the radius", {1, -9}, {}, {0, 0}},
        // The uplift adds 10 x (1 - 1 / 4) upward at any distance.
        {"with uplift, inside", {1, 3}, 1, {0, 5 + 7.5f}},
        {"with uplift, beyond", {9, 1}, 1, {0, 7.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody2D* body = Body(c.at, 2);
        if (c.uplift)
            Explosion::AddExplosionForce(body, 10, {1, 1, 5}, 4, *c.uplift);
        else
            Explosion::AddExplosionForce(body, 10, {1, 1, 5}, 4);
        engine::World::Step(kStep);
        // Velocity gained is force / mass x time: 7.5 / 2 x 0.02 = 0.075 in the first case.
        const Vector2 expected = c.force / 2 * kStep;
        EXPECT_NEAR(body->velocity().x, expected.x, 1e-5f);
        EXPECT_NEAR(body->velocity().y, expected.y, 1e-5f);
    }
}

TEST_F(Physics2DExtensionsTest, ARadiusThatIsNotPositivePushesNothing) {
    // NaN is neither above nor below zero, so a test for "zero or less" alone would let it through
    // and spoil the velocity.
    for (float radius : {0.0f, -2.0f, NAN}) {
        SCOPED_TRACE(radius);
        Rigidbody2D* body = Body({1, 0}, 1);
        Explosion::AddExplosionForce(body, 10, {0, 0, 0}, radius);
        Explosion::AddExplosionForce(body, 10, {0, 0, 0}, radius, 1);
        engine::World::Step(kStep);
        EXPECT_EQ(body->velocity(), Vector2(0, 0));
    }
    // A null body must be ignored, and reaching the end of the test is the whole check.
    Explosion::AddExplosionForce(nullptr, 10, {0, 0, 0}, 1, 1);
}

TEST_F(Physics2DExtensionsTest, APolygonColliderTakesTheSpritesShapes) {
    engine::Resources::Register(
        "Crate",
        {{"physicsShapes",
          {{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}, {{2, 0}, {3, 0}, {2.5, 1}}}}});
    const engine::SpriteRef crate = engine::Resources::LoadSprite("Crate");
    Rigidbody2D* body = Body({0, 0}, 1);
    auto* collider = body->gameObject()->AddComponent<engine::PolygonCollider2D>();
    // Five paths, more than the sprite has, so that the update must also remove the surplus.
    collider->SetPathCount(5);
    Lumoworks::PolygonCollider2DExtensions::UpdatePhysicsShape(collider, crate.get());
    ASSERT_EQ(collider->pathCount(), 2);
    EXPECT_EQ(collider->GetPath(0), crate->physicsShapes[0]);
    EXPECT_EQ(collider->GetPath(1), crate->physicsShapes[1]);
    // The shapes are counted only after a step, once the new paths have been taken up by the
    // simulation.
    engine::World::Step(kStep);
    EXPECT_EQ(collider->shapeCount(), 3) << "the square in two triangles and the triangle";

    // A sprite without shapes leaves the collider none; no sprite leaves it as it is.
    Lumoworks::PolygonCollider2DExtensions::UpdatePhysicsShape(collider, nullptr);
    EXPECT_EQ(collider->pathCount(), 2);
    // The temporary reference lives until the end of this statement, so the raw pointer stays
    // valid throughout the call.
    Lumoworks::PolygonCollider2DExtensions::UpdatePhysicsShape(
        collider, engine::Resources::LoadSprite("Plain").get());
    EXPECT_EQ(collider->pathCount(), 0);
    engine::World::Step(kStep);
    EXPECT_EQ(collider->shapeCount(), 0);
}

}  // namespace
