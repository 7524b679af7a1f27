// The 3D pass drawn offscreen: what the main camera looks at, lit and coloured by its material.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "render_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector3;
using engine::World;
using rendertest::Reddish;

// Gives each box a material of its own, so a test can change one without touching another. The
// returned renderer is the way back to the object, the material and the mesh filter.
engine::MeshRenderer* Box(Vector3 position, Color color, Vector3 scale = {1, 1, 1}) {
    auto* go = GameObject::Create("Box");
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube));
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("Box");
    material->SetColor(color);
    renderer->SetSharedMaterial(material);
    return renderer;
}

class ScenePassTest : public rendertest::RenderTest {};

// The camera stands at z = -5 and the box's front face at z = -0.5. A fifth of 120 pixels is 24,
// so the box ends about 12 pixels from the middle and the sample 20 pixels up is already sky.
TEST_F(ScenePassTest, ARedBoxWhereTheCameraLooksAndSkyAroundIt) {
    MakeCamera();
    Box({0, 0, 0}, Color::red());
    auto frame = Frame();
    EXPECT_TRUE(Reddish(At(frame, kWidth / 2, kHeight / 2)));
    // A unit box 4.5 units away fills about a fifth of the 120-pixel height.
    EXPECT_FALSE(Reddish(At(frame, kWidth / 2, kHeight / 2 + 20)));
    Color32 corner = At(frame, 2, 2);
    EXPECT_GT(corner.b, corner.r) << "sky";
    EXPECT_EQ(corner.a, 255);
}

TEST_F(ScenePassTest, NothingIsDrawnOfHiddenRenderersOrWithoutAMainCamera) {
    MakeCamera()->gameObject()->SetTag("Untagged");
    Box({0, 0, 0}, Color::red());
    EXPECT_FALSE(Reddish(At(Frame(), kWidth / 2, kHeight / 2))) << "no main camera";

    // Clears away the untagged camera and its box, so the second half shows hidden renderers in
    // front of a working main camera.
    World::Reset();
    MakeCamera();
    // The hidden boxes stand at the middle of the view, so drawing either of them would turn the
    // sampled pixel red.
    Box({0, 0, 0}, Color::red())->SetEnabled(false);
    Box({0, 0, 0}, Color::red())->gameObject()->SetActive(false);
    Box({0, 0, -10}, Color::red());  // behind the camera
    EXPECT_FALSE(Reddish(At(Frame(), kWidth / 2, kHeight / 2)));
}

// The near box is created first, so painting in order of creation without a depth test would leave
// the far blue one on top. The blue box is larger and still surrounds the centre behind the red
// one.
TEST_F(ScenePassTest, TheNearerBoxHidesTheFartherWhateverTheirOrder) {
    MakeCamera();
    Box({0, 0, 0}, Color::red());
    Box({0, 0, 3}, Color::blue(), {3, 3, 1});
    Color32 centre = At(Frame(), kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Reddish(centre));
}

TEST_F(ScenePassTest, TheLightFallsFromAboveSoTopsAreBrighterThanFronts) {
    // Seen from above and in front, the box shows its top and its front.
    MakeCamera({0, 3, -3})->transform()->LookAt(Vector3{0, 0, 0});
    // The camera looks down at 45 degrees, and the box's upper front edge at (0, 0.5, -0.5) lies
    // exactly on its line of sight. The edge is therefore in the middle of the screen, with the
    // top face above it and the front face below.
    Box({0, 0, 0}, Color::white());
    auto frame = Frame();
    Color32 top = At(frame, kWidth / 2, kHeight / 2 + 8);
    Color32 front = At(frame, kWidth / 2, kHeight / 2 - 8);
    EXPECT_GT(top.r, front.r + 30);
    EXPECT_GT(front.r, 60) << "ambient light";
}

// What a material's properties do to the middle pixel of a box over the sky.
struct LookCase {
    std::string name;
    std::function<void(engine::Material&)> setUp;
    std::function<bool(Color32)> expect;
};

// Each case changes one property of a red box and judges the middle pixel with wide bounds, since
// lighting also has a part in the exact value.
TEST_F(ScenePassTest, MaterialColourSaturationEmissionAndAlpha) {
    const std::vector<LookCase> cases = {
        {"saturation 0 is grey", [](engine::Material& m) { m.SetFloat("_Saturation", 0); },
         [](Color32 c) { return std::abs(c.r - c.g) < 4 && std::abs(c.g - c.b) < 4; }},
        {"saturation 1 is full colour", [](engine::Material& m) { m.SetFloat("_Saturation", 1); },
         Reddish},
        {"emission adds light",
         [](engine::Material& m) {
             m.SetColor("_EmissionColor", {0, 1, 0, 1});
         },
         [](Color32 c) { return c.g > 240 && c.r > 120; }},
        {"half alpha lets the sky through",
         [](engine::Material& m) {
             // The material has no blue of its own, so blue in the result can come only from the
             // sky behind it; the upper bound shows that the box still covers part of that sky.
             m.SetColor({1, 0, 0, 0.5f});
         },
         [](Color32 c) { return c.r > 120 && c.b > 80 && c.b < 200; }},
    };
    for (const LookCase& look : cases) {
        // Each case starts from an empty world, so the box of the case before cannot stand in
        // front of the new one. The resolution is set again as the fixture does before a test.
        World::Reset();
        engine::Screen::SetResolution(kWidth, kHeight, 160);
        MakeCamera();
        engine::MeshRenderer* box = Box({0, 0, 0}, Color::red());
        look.setUp(*box->sharedMaterial());
        Color32 c = At(Frame(), kWidth / 2, kHeight / 2);
        EXPECT_TRUE(look.expect(c))
            << look.name << ": " << int(c.r) << " " << int(c.g) << " " << int(c.b);
    }
}

TEST_F(ScenePassTest, EveryPrimitiveIsDrawnAndEachMeshIsUploadedOnce) {
    MakeCamera({0, 0, -12});
    auto shared = engine::Mesh::CreateSphere();
    const engine::PrimitiveType types[] = {
        engine::PrimitiveType::Cube, engine::PrimitiveType::Sphere, engine::PrimitiveType::Capsule,
        engine::PrimitiveType::Cylinder};
    // Four columns at x = -4.5, -1.5, 1.5 and 4.5: a different primitive above, and below it one
    // sphere mesh shared by the four lower boxes.
    for (int i = 0; i < 4; ++i) {
        engine::MeshRenderer* r = Box({-4.5f + 3.0f * i, 1.5f, 0}, Color::red());
        r->GetComponent<engine::MeshFilter>()->SetSharedMesh(
            engine::Mesh::CreatePrimitive(types[i]));
        Box({-4.5f + 3.0f * i, -2.0f, 0}, Color::red())
            ->GetComponent<engine::MeshFilter>()
            ->SetSharedMesh(shared);
    }
    auto frame = Frame();
    for (int i = 0; i < 4; ++i) {
        // Each column's primitive and shared sphere, projected.
        auto* camera = engine::Camera::main();
        // The camera's own projection gives the pixel to read, so the check follows the camera's
        // settings instead of fixed screen positions.
        Vector3 top = camera->WorldToScreenPoint({-4.5f + 3.0f * i, 1.5f, 0});
        Vector3 bottom = camera->WorldToScreenPoint({-4.5f + 3.0f * i, -2.0f, 0});
        EXPECT_TRUE(Reddish(At(frame, static_cast<int>(top.x), static_cast<int>(top.y)))) << i;
        EXPECT_TRUE(Reddish(At(frame, static_cast<int>(bottom.x), static_cast<int>(bottom.y))))
            << i;
    }
    // Four primitives and the shared sphere make five. Uploads go by mesh object, not by shape:
    // the sphere primitive and the shared sphere count separately, and the shared one counts once
    // for its four users. The cubes that Box sets first are replaced before a frame is drawn and
    // do not count.
    EXPECT_EQ(display().renderer().meshes().size(), 5u);
    Frame();
    EXPECT_EQ(display().renderer().meshes().size(), 5u) << "kept, not uploaded again";
}

TEST_F(ScenePassTest, LinesParticlesAndWorldTextsAreDrawn) {
    engine::Camera* camera = MakeCamera();

    auto* line = GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-3, 1, 0}, {-1, 1, 0}});
    line->SetStartWidth(0.4f);
    line->SetEndWidth(0.4f);
    line->SetStartColor(Color::red());
    line->SetEndColor(Color::red());

    auto* burst = GameObject::Create("Burst");
    burst->transform()->SetPosition({2, 1, 0});
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    // Without speed the particles stay about the emitter, so its projected position is where to
    // look for them.
    particles->main().startSpeed = 0;
    particles->main().startSize = 0.6f;
    particles->main().startColor = Color::red();
    particles->emission().rateOverTime = 100;

    auto* label = GameObject::Create("Label");
    label->transform()->SetPosition({0, -1.2f, 0});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->text = "88";
    text->color = Color::red();

    // Particles come out over time at the given rate, so some frames must pass before there is
    // anything to sample.
    World::RunFrames(5);
    auto frame = Frame();
    auto screen = [&](Vector3 p) { return camera->WorldToScreenPoint(p); };
    Vector3 onLine = screen({-2, 1, 0});
    EXPECT_TRUE(Reddish(At(frame, static_cast<int>(onLine.x), static_cast<int>(onLine.y))));
    Vector3 dot = screen({2, 1, 0});
    EXPECT_TRUE(Reddish(At(frame, static_cast<int>(dot.x), static_cast<int>(dot.y))));
    Vector3 words = screen({0, -1.2f, 0});
    // Counts red pixels around the label instead of reading one, as its middle may fall in the gap
    // between the two digits.
    EXPECT_GT(Count(frame, engine::Rect(words.x - 15, words.y - 10, 30, 20), Reddish), 10);
}

}  // namespace
