/*
 * Exercises generated and hand-built meshes, the world bounds of renderers, the sharing of meshes
 * and materials, and the property store of a material. The primitive tests run over a table of
 * shapes, while the renderer tests build objects in a test world and read the results back through
 * the components. Bounds flow from mesh vertices through the filter and the transform chain to the
 * renderer, so a change at one of those stages has to show in the next read. The sharing tests
 * hold the plain getters to a copy on first request that is then kept, while the shared getters
 * never cause a copy.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "support/world_fixture.h"

namespace {

using engine::Bounds;
using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;

// Compares each component with an absolute tolerance, because rotations and divisions leave
// rounding errors that exact equality would reject.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct PrimitiveCase {
    // Serves both as the expected mesh name and as the suffix of the generated test name, so it
    // has to be unique in the table and made of characters GoogleTest accepts.
    const char* name;
    PrimitiveType type;
    // Full extent along each axis, not half of it; a flat shape has 0 on its thin axis.
    Vector3 size;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, UnitSizedAndCentred) {
    auto mesh = Mesh::CreatePrimitive(GetParam().type);
    EXPECT_EQ(mesh->name, GetParam().name);
    EXPECT_TRUE(mesh->colors.empty());
    ExpectNear(mesh->bounds().center, Vector3::zero());
    ExpectNear(mesh->bounds().size(), GetParam().size);
}

// Works only for convex shapes centred on the origin, where the centroid of a face is itself a
// direction pointing out. A new primitive without that property needs its own outward vector, as
// the plane has.
TEST_P(PrimitiveMeshTest, TrianglesAreWholeAndFaceOutwards) {
    auto mesh = Mesh::CreatePrimitive(GetParam().type);
    ASSERT_FALSE(mesh->triangles.empty());
    // Fatal on failure, because the loop reads three indices at a time and a leftover one would
    // take it past the end.
    ASSERT_EQ(mesh->triangles.size() % 3, 0u);
    const auto& v = mesh->vertices;
    for (size_t i = 0; i < mesh->triangles.size(); i += 3) {
        int ia = mesh->triangles[i], ib = mesh->triangles[i + 1], ic = mesh->triangles[i + 2];
        // The range check has to come before the vertex lookups below, which do no checking of
        // their own.
        for (int index : {ia, ib, ic}) {
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int>(v.size()));
        }
        Vector3 a = v[ia], b = v[ib], c = v[ic];
        // Clockwise seen from the front: in left-handed terms the cross product points out.
        Vector3 normal = Vector3::Cross(b - a, c - a);
        // The length of the cross product is twice the triangle's area, so a value near zero means
        // the corners coincide or lie on one line and the facing test would be meaningless.
        ASSERT_GT(normal.magnitude(), 1e-6f) << "degenerate triangle " << i / 3;
        Vector3 centroid = (a + b + c) / 3.0f;
        // The plane's centroids lie in y = 0, at right angles to its normal, so their dot product
        // would be 0 and the check would fail; up is used instead.
        Vector3 outward = GetParam().type == PrimitiveType::Plane ? Vector3::up() : centroid;
        EXPECT_GT(Vector3::Dot(normal, outward), 0.0f) << "triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveMeshTest,
    ::testing::Values(PrimitiveCase{"Cube", PrimitiveType::Cube, {1, 1, 1}},
                      PrimitiveCase{"Sphere", PrimitiveType::Sphere, {1, 1, 1}},
                      PrimitiveCase{"Capsule", PrimitiveType::Capsule, {1, 2, 1}},
                      PrimitiveCase{"Cylinder", PrimitiveType::Cylinder, {1, 2, 1}},
                      PrimitiveCase{"Plane", PrimitiveType::Plane, {10, 0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, BoundsOfTheVerticesOrEmptyAtTheOrigin) {
    Mesh mesh;
    ExpectNear(mesh.bounds().center, Vector3::zero());
    ExpectNear(mesh.bounds().size(), Vector3::zero());
    mesh.vertices = {{1, 2, 3}, {-1, 4, 3}, {0, 0, 5}};
    // Each corner mixes vertices: here x comes from the second, y from the third and z from the
    // first two. The vertices were assigned after bounds had already been read, so an earlier
    // result must not be reused.
    ExpectNear(mesh.bounds().min(), {-1, 0, 3});
    ExpectNear(mesh.bounds().max(), {1, 4, 5});
}

class RendererTest : public testsupport::WorldTest {
  protected:
    // Takes the pointer by value, so a caller that passes the same mesh twice gets two objects
    // sharing it.
    MeshRenderer* MakeRenderer(const std::string& name, std::shared_ptr<Mesh> mesh) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        return object->AddComponent<MeshRenderer>();
    }
};

TEST_F(RendererTest, WorldBoundsFollowAMovedRotatedScaledTransform) {
    MeshRenderer* renderer = MakeRenderer("box", Mesh::CreateCube());
    engine::Transform* t = renderer->transform();
    t->SetPosition({1, 2, 3});
    t->SetLocalScale({2, 1, 1});
    ExpectNear(renderer->bounds().center, {1, 2, 3});
    ExpectNear(renderer->bounds().size(), {2, 1, 1});

    // A quarter turn about y swaps the long side into z.
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(renderer->bounds().size(), {1, 1, 2});

    // An eighth turn of a unit cube widens x and z to the diagonal.
    t->SetLocalScale(Vector3::one());
    t->SetRotation(Quaternion::Euler(0, 45, 0));
    // The half extent along x is 0.5 * cos 45 + 0.5 * sin 45, about 0.707, which gives a full size
    // of about 1.414.
    ExpectNear(renderer->bounds().size(), {std::sqrt(2.0f), 1, std::sqrt(2.0f)});

    // Through a parent, and with a mesh off its origin.
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({3, 3, 3});
    auto offset = std::make_shared<Mesh>();
    offset->vertices = {{0, 0, 0}, {1, 1, 1}};
    MeshRenderer* child = MakeRenderer("child", offset);
    // With false the child keeps its local values, so the parent's scale and offset act on it: the
    // vertex (1, 1, 1) lands at (10 + 3 * 1, 3, 3).
    child->transform()->SetParent(parent->transform(), false);
    ExpectNear(child->bounds().min(), {10, 0, 0});
    ExpectNear(child->bounds().max(), {13, 3, 3});
}

TEST_F(RendererTest, WithoutAMeshTheBoundsArePointAtThePosition) {
    GameObject* object = GameObject::Create("bare");
    object->transform()->SetPosition({4, 5, 6});
    auto* renderer = object->AddComponent<MeshRenderer>();
    ExpectNear(renderer->bounds().center, {4, 5, 6});
    ExpectNear(renderer->bounds().size(), Vector3::zero());
    // A filter without a mesh must act like no filter at all.
    object->AddComponent<MeshFilter>();
    ExpectNear(renderer->bounds().size(), Vector3::zero());
}

TEST_F(RendererTest, AFilterGetsItsOwnMeshOnlyWhenAskedFor) {
    auto shared = Mesh::CreateCube();
    MeshRenderer* a = MakeRenderer("a", shared);
    MeshRenderer* b = MakeRenderer("b", shared);
    auto* filterA = a->GetComponent<MeshFilter>();
    // The first request copies the shared mesh and installs the copy in the filter, which is why
    // both getters return it afterwards.
    auto own = filterA->mesh();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(filterA->mesh(), own);
    EXPECT_EQ(filterA->sharedMesh(), own);
    // Collapsing the copy shrinks only the first box, which shows that the vertex data itself was
    // duplicated and that bounds follow edits made directly to the mesh.
    own->vertices.assign(own->vertices.size(), Vector3::zero());
    ExpectNear(a->bounds().size(), Vector3::zero());
    ExpectNear(b->bounds().size(), Vector3::one());

    // A new shared mesh is shared again until asked for.
    filterA->SetSharedMesh(shared);
    EXPECT_NE(filterA->mesh(), shared);
    // Unlike SetSharedMesh, this hands the mesh over as the filter's own, so the next request
    // returns it without copying.
    filterA->SetMesh(shared);
    EXPECT_EQ(filterA->mesh(), shared);

    auto* empty = GameObject::Create("empty")->AddComponent<MeshFilter>();
    EXPECT_EQ(empty->mesh(), nullptr);
}

TEST_F(RendererTest, ARendererGetsItsOwnMaterialsOnlyWhenAskedFor) {
    auto red = std::make_shared<Material>("red");
    red->SetColor(Color::red());
    auto blue = std::make_shared<Material>("blue");
    MeshRenderer* a = MakeRenderer("a", Mesh::CreateCube());
    MeshRenderer* b = MakeRenderer("b", Mesh::CreateCube());
    EXPECT_EQ(a->material(), nullptr);
    EXPECT_TRUE(a->materials().empty());
    a->SetSharedMaterials({red, blue});
    b->SetSharedMaterial(red);
    EXPECT_EQ(a->sharedMaterial(), red);

    // Copies the first slot only; the second still holds the shared blue material further down.
    auto own = a->material();
    EXPECT_NE(own, red);
    EXPECT_EQ(own->name, "red");
    own->SetColor(Color::green());
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(b->sharedMaterial()->color(), Color::red());
    EXPECT_EQ(a->sharedMaterials()[1], blue);

    // Asks for own copies of all slots. Slot 0 already has one and keeps it, so the green edit is
    // not lost, while slot 1 is copied now.
    auto all = a->materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], own);
    EXPECT_NE(all[1], blue);
    EXPECT_EQ(all[1]->name, "blue");

    // Assigning a shared material drops the earlier copy, so the next request has to make a new
    // one.
    a->SetSharedMaterial(red);
    EXPECT_EQ(a->sharedMaterial(), red);
    EXPECT_NE(a->material(), red);
}

TEST(MaterialTest, PropertiesAndKeywords) {
    Material material("m");
    EXPECT_EQ(material.color(), Color::white());
    EXPECT_TRUE(material.HasProperty("_Color"));
    // An unset property is absent yet still readable: a float gives 0 and a colour gives clear, so
    // HasProperty is the way to tell unset from zero.
    EXPECT_FALSE(material.HasProperty("_Glossiness"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::clear());

    material.SetFloat("_Glossiness", 0.25f);
    material.SetColor("_EmissionColor", Color::yellow());
    material.SetColor("_Color", Color::blue());
    EXPECT_TRUE(material.HasProperty("_Glossiness"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::yellow());
    EXPECT_EQ(material.color(), Color::blue());

    // Setting the emission colour above did not switch the keyword on; the two are independent.
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
    material.EnableKeyword("_EMISSION");
    EXPECT_TRUE(material.IsKeywordEnabled("_EMISSION"));
    material.DisableKeyword("_EMISSION");
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
}

}  // namespace
