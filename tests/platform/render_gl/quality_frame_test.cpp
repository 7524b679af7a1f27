// The quality level as the frame shows it: the same world drawn at a low and a high level gives
// two frames of the screen's size that differ where it matters.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "render_fixture.h"
#include "render_gl/offscreen_target.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::QualitySettings;
using engine::World;

class QualityFrameTest : public rendertest::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        QualitySettings::SetLevels(
            {{"Lowest", 0.25f, 0, 5}, {"Plain", 1, 0, -1}, {"Best", 1, 4, -1}}, 2);
        MakeCamera();
        auto* box = GameObject::Create("Box");
        box->transform()->SetPosition({-1.5f, 0, 0});
        box->transform()->SetEulerAngles({20, 35, 10});
        box->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube));
        auto material = std::make_shared<engine::Material>("Box");
        material->SetColor(Color::blue());
        box->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);

        auto* burst = GameObject::Create("Burst");
        burst->transform()->SetPosition({1.5f, 0, 0});
        auto* particles = burst->AddComponent<engine::ParticleSystem>();
        particles->main().startSpeed = 2;
        particles->main().startSize = 0.12f;
        particles->main().startColor = Color::red();
        particles->emission().rateOverTime = 400;
        World::RunFrames(30);
    }

    // The world as it stands, drawn at the level.
    render_gl::Pixels DrawnAt(int level) {
        QualitySettings::SetQualityLevel(level);
        display().Render();
        return display().ReadFrame();
    }

    static int Differing(const render_gl::Pixels& a, const render_gl::Pixels& b) {
        return testsupport::DifferingPixels(a, b, 24);
    }
    int Particles(const render_gl::Pixels& frame) {
        return Count(frame, engine::Rect(kWidth / 2.0f, 0, kWidth / 2.0f, kHeight),
                     rendertest::Reddish);
    }
};

TEST_F(QualityFrameTest, TheLowestLevelDrawsASmallerFrameStretchedToTheScreen) {
    const render_gl::Pixels best = DrawnAt(2);
    const render_gl::Pixels lowest = DrawnAt(0);
    ASSERT_EQ(lowest.width, best.width);
    ASSERT_EQ(lowest.height, best.height);
    EXPECT_EQ(display().qualityFrame().drawnSize(), (engine::Vector2Int{kWidth / 4, kHeight / 4}));
    // The box's edges grow coarse and most particles are not drawn.
    EXPECT_GT(Differing(best, lowest), 200);
    EXPECT_LT(Particles(lowest) * 3, Particles(best));
    // The same level draws the same frame.
    EXPECT_EQ(Differing(lowest, DrawnAt(0)), 0);
}

TEST_F(QualityFrameTest, MultisamplingSmoothsTheEdgesAtTheFullSize) {
    if (render_gl::OffscreenTarget::SupportedSamples(4) == 0)
        GTEST_SKIP() << "The driver offers no multisampling";
    const render_gl::Pixels plain = DrawnAt(1);
    EXPECT_EQ(display().qualityFrame().drawnSamples(), 0);
    const render_gl::Pixels best = DrawnAt(2);
    EXPECT_EQ(display().qualityFrame().drawnSize(), (engine::Vector2Int{kWidth, kHeight}));
    EXPECT_GT(display().qualityFrame().drawnSamples(), 0);
    // Only the edges change, and they do.
    const int differing = Differing(plain, best);
    EXPECT_GT(differing, 10);
    EXPECT_LT(differing, kWidth * kHeight / 10);
}

TEST_F(QualityFrameTest, ExpensiveEffectsWaitUntilApplied) {
    const render_gl::Pixels best = DrawnAt(2);
    QualitySettings::SetQualityLevel(0, false);
    display().Render();
    EXPECT_EQ(display().qualityFrame().drawnSize(), (engine::Vector2Int{kWidth, kHeight}));
    // The particle budget is no expensive effect: it follows at once.
    EXPECT_LT(Particles(display().ReadFrame()) * 3, Particles(best));
}

}  // namespace
