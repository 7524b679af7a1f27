// Spawn points: random points on the ground meshes, spread evenly over their area, in the meshes'
// own coordinates at height 0; the origin (logged) when there is nothing to draw from.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "minigames/bump/spawn_ground.h"
#include "physics/collider.h"
#include "support/world_fixture.h"

namespace bumptest {
namespace {

using engine::Vector3;
using Lumoworks::MiniGames::Bump::SpawnGround;

// Draws random points from SpawnGround over small hand-built meshes and checks where they fall. A
// test lays its ground first: MeshOf packs vertex and index lists into a mesh, and the fixture's
// Collider hangs that mesh on a new object and appends it to the spawner's list. Two tests then
// draw many points and check bounds and shares. The parameterized test lays a ground with nothing
// usable on it, draws once, and expects the origin and one error line.
std::shared_ptr<engine::Mesh> MeshOf(std::vector<Vector3> vertices, std::vector<int> triangles) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Spawn";
    mesh->vertices = std::move(vertices);
    mesh->triangles = std::move(triangles);
    return mesh;
}

// Two triangles side by side: x in [0, 1] (area 0.5) and x in [1, 4] (area 1.5), z in [0, 1].
std::shared_ptr<engine::Mesh> TwoStrips() {
    // The strips lie at y = -0.6, so a drawn point with y 0 cannot have taken its height from the
    // vertices.
    return MeshOf({{0, -0.6f, 0}, {0, -0.6f, 1}, {1, -0.6f, 0}, {1, -0.6f, 1}, {4, -0.6f, 0}},
                  {0, 1, 2, 2, 3, 4});
}

class SpawnGroundTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // With a fixed seed the shares counted below do not change from run to run, so the
        // tolerances cannot fail by chance.
        engine::Random::InitState(3);
        spawn = engine::GameObject::Create("Spawn")->AddComponent<SpawnGround>();
    }
    engine::MeshCollider* Collider(std::shared_ptr<engine::Mesh> mesh, Vector3 at = {}) {
        auto* go = engine::GameObject::Create("Ground");
        go->transform()->SetPosition(at);
        auto* collider = go->AddComponent<engine::MeshCollider>();
        collider->SetSharedMesh(std::move(mesh));
        spawn->groundMeshColliders.emplace_back(collider);
        return collider;
    }

    SpawnGround* spawn = nullptr;
    engine::LogCapture logs;
};

TEST_F(SpawnGroundTest, PointsLieOnTheTrianglesByAreaAtHeightZeroInMeshCoordinates) {
    // The ground object stands at x = 100 and z = 100. A point in world space would fall far
    // outside the bounds of 0 to 4 and 0 to 1.
    Collider(TwoStrips(), {100, 5, 100});
    constexpr int kDraws = 4000;
    int inWide = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 p = spawn->GetRandomPointOnMeshCollider();
        ASSERT_EQ(p.y, 0);
        ASSERT_GE(p.x, 0);
        ASSERT_LE(p.x, 4);
        ASSERT_GE(p.z, 0);
        ASSERT_LE(p.z, 1);
        if (p.x <= 1) {
            ASSERT_LE(p.x + p.z, 1 + 1e-5f) << "inside the first triangle";
        } else {
            // The slanted edge runs from (1, 1) to (4, 0) in x and z: at x = 2.5 the largest z is
            // 0.5.
            ASSERT_LE(p.z, (4 - p.x) / 3 + 1e-5f) << "inside the second triangle";
            ++inWide;
        }
    }
    // The wide strip holds 1.5 of the total area of 2, which is 0.75. Picking a triangle without
    // regard to area would give about 0.5.
    EXPECT_NEAR(static_cast<float>(inWide) / kDraws, 0.75f, 0.03f);
}

TEST_F(SpawnGroundTest, EveryColliderOfTheListIsDrawnFrom) {
    Collider(MeshOf({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2}));
    Collider(MeshOf({{10, 0, 0}, {10, 0, 1}, {11, 0, 0}}, {0, 1, 2}));
    int second = 0;
    for (int i = 0; i < 400; ++i)
        if (spawn->GetRandomPointOnMeshCollider().x >= 10) ++second;
    // Both triangles have area 0.5, so about 200 of the 400 draws belong to the second collider.
    EXPECT_GT(second, 150);
    EXPECT_LT(second, 250);
}

// Declared ahead because EmptyCase names it in a signature, while the class itself needs EmptyCase
// as its parameter type.
class EmptyGroundTest;

struct EmptyCase {
    const char* name;
    std::function<void(EmptyGroundTest&)> make;
    const char* log;
};

void PrintTo(const EmptyCase& c, std::ostream* os) {
    *os << c.name;
}

// The using declarations make the fixture's protected members public, so that the lambdas of the
// cases can call Collider.
class EmptyGroundTest : public SpawnGroundTest, public ::testing::WithParamInterface<EmptyCase> {
  public:
    using SpawnGroundTest::Collider;
    using SpawnGroundTest::spawn;
};

TEST_P(EmptyGroundTest, NothingToDrawFromGivesTheOriginAndALogLine) {
    GetParam().make(*this);
    EXPECT_EQ(spawn->GetRandomPointOnMeshCollider(), Vector3());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, GetParam().log), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Empty, EmptyGroundTest,
    ::testing::Values(
        EmptyCase{"NoCollider", [](EmptyGroundTest&) {}, "no ground mesh collider"},
        EmptyCase{"AColliderGone",
                  [](EmptyGroundTest& t) { engine::Destroy(t.Collider(TwoStrips())); },
                  "no ground mesh collider"},
        EmptyCase{"NoMesh", [](EmptyGroundTest& t) { t.Collider(nullptr); }, "has no mesh"},
        EmptyCase{"NoTriangles",
                  [](EmptyGroundTest& t) {
                      t.Collider(MeshOf({{0, 0, 0}}, {}));
                  },
                  "triIndex should never be -1"},
        EmptyCase{"ATrianglePastTheVertices",
                  [](EmptyGroundTest& t) {
                      // The index 2 points past the two vertices, whose indices are 0 and 1.
                      t.Collider(MeshOf({{0, 0, 0}, {0, 0, 1}}, {0, 1, 2}));
                  },
                  "has a triangle past its vertices"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bumptest
